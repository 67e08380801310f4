/*
 * Answers rating requests and the app's pause and focus changes with log lines alone. Init works
 * out whether the game runs on a phone, and the static methods branch on that flag, so it has to
 * run before them.
 */
#include "services/launch/app_rate.h"

#include <fmt/format.h>

#include "services/current_host.h"
#include "services/wording.h"
#include "text/game_consts.h"

namespace nocturo {

std::string OrvaneAppRate::APPID() { return GameConsts::IOS_APPSTORE_APP_ID(); }

// True for everything but a phone outside the editor, desktop players included.
void OrvaneAppRate::Init() { isPCEditor = !IsOnPhone(); }

void OrvaneAppRate::ShowRateApp() {
  if (isPCEditor) return Log("AppGoesToBackground");
  // On iOS neither branch applies and nothing is logged.
  if (IsOnDevice(Platform::Android)) LogWarning("Show RateApp");
}

void OrvaneAppRate::AppGoesToBackground(bool) {
  if (isPCEditor || IsOnDevice(Platform::Android)) Log("AppGoesToBackground");
}

void OrvaneAppRate::OnApplicationPause(bool paused) {
  isPause = paused;
  LogNotification("OnApplicationPause");
  if (!paused) AppGoesToBackground(false);
}

void OrvaneAppRate::OnApplicationFocus(bool focused) {
  isFocus = focused;
  LogNotification("OnApplicationFocus");
  if (focused) AppGoesToBackground(false);
}

void OrvaneAppRate::LogNotification(const char* name) const {
  LogWarning(fmt::format("{} isPause:{} isFocus:{}", name, FlagText(isPause), FlagText(isFocus)));
}

}  // namespace nocturo
