/*
 * Tells by its scheme whether a link may be opened, and hands links to the platform. The opener
 * takes any link, so the check is up to its caller.
 */
#include "services/promotion/open_link.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/bridge.h"
#include "services/current_host.h"
#include "services/service_settings.h"

namespace nocturo {

bool IsAllowedLink(const std::string& url) {
  constexpr std::array kPrefixes{"http://", "https://", "market://", "itms-apps://", "itms://", "weixin://"};
  const std::string lower = LowerCase(url);
  return std::ranges::any_of(kPrefixes, [&](const char* prefix) { return lower.starts_with(prefix); });
}

void OpenLinkOutside(const std::string& url) {
  // In the editor the device opens the link itself, without the bridge.
  if (CurrentDevice().IsEditor()) return CurrentDevice().OpenUrl(url);
  try {
    AndroidBridge().CallStatic(ServiceSettings::Get().linkOpenerClass, "OpenHpLink", {url});
  } catch (const BridgeError& error) {
    Log("[SimpleWebview] openHPLink: call method error.");
    LogError(error.what());
  }
}

}  // namespace nocturo
