/*
 * Forwards the adapter interface to the OVADSDK singleton, and turns two messages from the library
 * into pausing and resuming the game. It keeps no callbacks itself: they move on to OVADSDK, which
 * settles them.
 */
#include "services/adverts/ovad_sdk_android.h"

#include "kit/app/orvane_system.h"
#include "services/adverts/ovad_sdk.h"

namespace nocturo {

void OrvaneOVADSDKAndroid::Describe(Schema<OrvaneOVADSDKAndroid>& is) {
  is.Handler("SEND_GAME_PAUSE", &OrvaneOVADSDKAndroid::SEND_GAME_PAUSE);
  is.Handler("SEND_GAME_LIVE", &OrvaneOVADSDKAndroid::SEND_GAME_LIVE);
}

void OrvaneOVADSDKAndroid::Init() {
  // The manager calls Init once for each kind of advert served, so with all three on this network
  // it runs three times and the library is initialised once.
  if (!std::exchange(m_bInitialized, true)) OVADSDK::Instance().Initialize();
}

// Width and height are ignored. Any gravity other than TOP is sent as BOTTOM.
void OrvaneOVADSDKAndroid::SetBannerLayout(int gravity, int, int) {
  using Gravity = OVADSDK::OVADBannerGravity;
  OVADSDK::Instance().SetBannerLayoutGravity(gravity == Gravity::TOP ? Gravity::TOP : Gravity::BOTTOM);
}

void OrvaneOVADSDKAndroid::ShowRewardAd(Action successCallback, Action failCallback) {
  OVADSDK::Instance().ShowVideoAd(std::move(successCallback), std::move(failCallback));
}

void OrvaneOVADSDKAndroid::ShowBanner() { OVADSDK::Instance().ShowBannerAd(); }

void OrvaneOVADSDKAndroid::HideBanner() { OVADSDK::Instance().HideBannerAd(); }

void OrvaneOVADSDKAndroid::ShowInterstitial(Action successCallback, Action failCallback) {
  OVADSDK::Instance().ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

// Sets the pause that SEND_GAME_LIVE lifts.
void OrvaneOVADSDKAndroid::SEND_GAME_PAUSE(const std::string&) { OrvaneSystem::SetGamePauseActive(true); }

void OrvaneOVADSDKAndroid::SEND_GAME_LIVE(const std::string&) { OrvaneSystem::SetGamePauseActive(false); }

}  // namespace nocturo
