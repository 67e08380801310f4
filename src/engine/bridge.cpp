/*
 * Finds the running host's bridge, and delivers messages from the far side through callbacks on
 * the engine's stepping chain that each run once.
 */
#include "engine/bridge.h"

#include <memory>

#include "engine/engine.h"

namespace nocturo {

Bridge& AndroidBridge() {
  Bridge* bridge = Engine::Current().host.GetBridge();
  if (!bridge) throw BridgeError("this platform has no bridge to Android classes");
  return *bridge;
}

void PostBridgeMessage(const std::string& objectName, const std::string& handler, const std::string& argument) {
  Chain<>& stepping = Engine::Current().stepping;
  // The id is known only after Add returns, but the callback must already hold a place for it.
  const auto id = std::make_shared<CallbackId>();
  *id = stepping.Add([=, &stepping] {
    // Removed first, so the message is not sent again even if its handler throws. The chain's
    // snapshot keeps this callback alive meanwhile.
    stepping.Remove(*id);
    SendMessage(objectName, handler, argument);
  });
}

}  // namespace nocturo
