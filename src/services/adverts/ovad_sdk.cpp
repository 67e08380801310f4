/*
 * Sends calls to the Android advert library over the bridge and handles the messages that come
 * back. Instance creates the one receiving object on demand, and OnCreate keeps it across scene
 * loads. A showing stores its callbacks before the library is called; a close or failure message
 * settles them later. Banner messages go to the listener instead.
 */
#include "services/adverts/ovad_sdk.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace nocturo {

// Ties each message name to its method. The strings are what the library sends, so renaming a
// method must leave its string alone.
void OVADSDK::Describe(Schema<OVADSDK>& is) {
  is.Handler("onShowSuccessCallback", &OVADSDK::onShowSuccessCallback);
  is.Handler("onShowFailedCallback", &OVADSDK::onShowFailedCallback);
  is.Handler("onADCompleteCallback", &OVADSDK::onADCompleteCallback);
  is.Handler("onADClickCallback", &OVADSDK::onADClickCallback);
  is.Handler("onADCloseCallback", &OVADSDK::onADCloseCallback);
  is.Handler("onBannerLoadedCallback", &OVADSDK::onBannerLoadedCallback);
  is.Handler("onBannerShowCallback", &OVADSDK::onBannerShowCallback);
  is.Handler("onBannerCloseCallback", &OVADSDK::onBannerCloseCallback);
  is.Handler("onBannerErrorCallback", &OVADSDK::onBannerErrorCallback);
}

OVADSDK& OVADSDK::Instance() { return s_instance ? *s_instance : CreateObject("OVADEngineMgr").Add<OVADSDK>(); }

void OVADSDK::OnCreate() {
  // A second copy removes its whole object, not just this component, so messages keep one
  // receiver.
  if (s_instance) return Owner().Destroy();
  s_instance = this;
  Owner().KeepAcrossLoads();
  m_bInitialized = true;
}

void OVADSDK::OnEnable() {
  // Fills the place only when it is empty, so an enabled copy never displaces the current one.
  if (!s_instance) s_instance = this;
}

// The method runs on the object that GetInstance returns; the one created here only supplies the
// class name. The manager chooses the adapter that leads here only when the host has a bridge.
void OVADSDK::CallLibrary(const std::string& method, const BridgeArguments& arguments) {
  Bridge& bridge = AndroidBridge();
  const BridgeObject library = bridge.NewObject(MGR_CLASS_NAME);
  bridge.Call(bridge.CallStatic(library.className, "GetInstance").As<BridgeObject>(), method, arguments);
}

void OVADSDK::ShowInterstitialAd(Action successCallback, Action failCallback) {
  // Stored before the call, so a message that arrives during it already finds the new callbacks.
  // Interstitials and videos share this one slot.
  outcome = {std::move(successCallback), std::move(failCallback)};
  CallLibrary("showInterstitialAd");
}

void OVADSDK::ShowVideoAd(Action successCallback, Action failCallback) {
  outcome = {std::move(successCallback), std::move(failCallback)};
  CallLibrary("showVideoAd");
}

void OVADSDK::onShowFailedCallback(const std::string&) {
  Log("onShowFailedCallback");
  if (!outcome.failure) Log("onShowFailedCallback - failAction is null");
  outcome.Fail();
}

// Completion is only logged; the callbacks wait for the close message.
void OVADSDK::onADCompleteCallback(const std::string&) { Log("onADCompleteCallback"); }

void OVADSDK::onADClickCallback(const std::string&) { Log("onADClickCallback"); }

void OVADSDK::onADCloseCallback(const std::string&) {
  Log("onADCloseCallback");
  outcome.Succeed();
}

void OVADSDK::onBannerShowCallback(const std::string& text) {
  if (bannerListener) bannerListener->onBannerShow(text);
}

void OVADSDK::onBannerCloseCallback(const std::string& text) {
  if (bannerListener) bannerListener->onBannerClose(text);
}

void OVADSDK::onBannerErrorCallback(const std::string& text) {
  if (bannerListener) bannerListener->onBannerError(text);
}

}  // namespace nocturo
