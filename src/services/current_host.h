/*
 * Gives short ways to reach the running engine's host and device, and answers questions about the
 * platform and the network.
 */
#pragma once

#include "engine/engine.h"
#include "engine/plugins/http_client.h"

namespace nocturo {

inline Host& CurrentHost() { return Engine::Current().host; }
inline Device& CurrentDevice() { return CurrentHost().GetDevice(); }

// On that platform itself, and not in the editor.
inline bool IsOnDevice(Platform platform) {
  return !CurrentDevice().IsEditor() && CurrentDevice().GetPlatform() == platform;
}
inline bool IsOnPhone() { return IsOnDevice(Platform::Android) || IsOnDevice(Platform::Ios); }

// A host without an HTTP client counts as offline.
inline bool IsNetworkReachable() {
  const HttpClient* client = CurrentHost().GetHttpClient();
  return client && client->IsNetworkReachable();
}

}  // namespace nocturo
