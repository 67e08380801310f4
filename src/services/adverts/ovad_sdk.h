/*
 * Declares the bridge to the publisher's advert library: calls go out through CallLibrary, and
 * messages come back through the handlers that Describe registers. Full-screen adverts share one
 * pending outcome, while banners report to a separate listener. Every call goes through the single
 * Instance.
 */
#pragma once

#include <string>

#include "engine/bridge.h"
#include "services/adverts/ad_template.h"

namespace nocturo {

// The messages about a full-screen advert, from its showing to its closing.
class IOVADSDKCallback {
 public:
  virtual ~IOVADSDKCallback() = default;

  virtual void onShowSuccessCallback(const std::string& text) = 0;
  virtual void onShowFailedCallback(const std::string& text) = 0;
  virtual void onADCompleteCallback(const std::string& text) = 0;
  virtual void onADClickCallback(const std::string& text) = 0;
  virtual void onADCloseCallback(const std::string& text) = 0;
};

// The banner's messages, kept apart so that a listener need not handle full-screen adverts.
class IOVADSDKBannerCallback {
 public:
  virtual ~IOVADSDKBannerCallback() = default;

  virtual void onBannerLoaded(const std::string& text) = 0;
  virtual void onBannerShow(const std::string& text) = 0;
  virtual void onBannerClose(const std::string& text) = 0;
  virtual void onBannerError(const std::string& text) = 0;
};

// Calls the publisher's Android advert library, and receives its messages on the object "OVADEngineMgr".
class OVADSDK : public Component, public IOVADSDKCallback {
 public:
  static constexpr const char* MGR_CLASS_NAME = "com.brantic.orvane_adsdk.ovadsdkenginebridge.EngineBridge";
  using OVADBannerGravity = OrvaneAdBannerGravity;

  static void Describe(Schema<OVADSDK>& is);
  static OVADSDK& Instance();
  // Asking creates the object if there is none. The flag is set by OnCreate and does not tell
  // whether Initialize was called on the library.
  static bool Initialized() { return Instance().m_bInitialized; }

  void Initialize() { CallLibrary("initialize"); }
  // The listener is not owned. It must outlive its use here or be replaced with null, which drops
  // the messages.
  void SetBannerListener(IOVADSDKBannerCallback* listener) { bannerListener = listener; }
  // Passes the value on unchanged; the adapter has already narrowed it to TOP or BOTTOM.
  void SetBannerLayoutGravity(int gravity) { CallLibrary("setBannerLayoutGravity", {gravity}); }
  void ShowBannerAd() { CallLibrary("showBannerAd"); }
  void HideBannerAd() { CallLibrary("hideBannerAd"); }
  // Each showing replaces the callbacks of the one before.
  void ShowInterstitialAd(Action successCallback, Action failCallback);
  void ShowVideoAd(Action successCallback, Action failCallback);
  void EnableDebugOutput() { CallLibrary("enableDebugOutput"); }
  void ShowTestPanel() { CallLibrary("showTestPanel"); }

  // A showing that has started settles nothing, as the outcome is decided by closing or failure.
  void onShowSuccessCallback(const std::string&) override {}
  void onShowFailedCallback(const std::string&) override;
  void onADCompleteCallback(const std::string&) override;
  void onADClickCallback(const std::string&) override;
  // The success of a showing, even of a video that was closed early.
  void onADCloseCallback(const std::string&) override;

  void OnCreate() override;
  void OnEnable() override;

 private:
  static void CallLibrary(const std::string& method, const BridgeArguments& arguments = {});

  void onBannerLoadedCallback(const std::string&) {}
  void onBannerShowCallback(const std::string& text);
  void onBannerCloseCallback(const std::string& text);
  void onBannerErrorCallback(const std::string& text);

  // Shared by all copies, so that OnCreate can tell whether another already holds the place.
  static inline Ref<OVADSDK> s_instance;
  bool m_bInitialized = false;
  PendingOutcome outcome;
  IOVADSDKBannerCallback* bannerListener = nullptr;
};

}  // namespace nocturo
