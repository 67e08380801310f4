/*
 * Defines a class on the Android side whose methods the game calls by name, and carries them out
 * with the house adverts. Results go back as bridge messages, advert events to one receiver and
 * pausing to another. The methods hold this object's address, so it must outlive the class and
 * cannot be copied.
 */
#include "host/plugins/kit_advert_library.h"

namespace nocturo {
namespace {

constexpr const char* kClassName = "com.brantic.orvane_adsdk.ovadsdkenginebridge.EngineBridge";
constexpr int kTopGravity = 48;

void Answer(const char* message, const char* text = "") { PostBridgeMessage("OVADEngineMgr", message, text); }

void SetGamePaused(bool paused) { PostBridgeMessage("OrvaneAdMgr", paused ? "SEND_GAME_PAUSE" : "SEND_GAME_LIVE"); }

}  // namespace

KitAdvertLibrary::KitAdvertLibrary(AndroidSide& android, HouseAdverts& adverts) : adverts(adverts) {
  AndroidSide::Class& library = android.Define(kClassName);
  library.staticMethods["GetInstance"] = MethodOf([] { return BridgeObject{kClassName}; });
  // Only 48 means the top. A banner already on the screen stays where it is; the next one uses the
  // new position.
  library.methods["setBannerLayoutGravity"] = MethodOf(
      [this](int gravity) { bannerPosition = gravity == kTopGravity ? BannerPosition::Top : BannerPosition::Bottom; });
  library.methods["showBannerAd"] = MethodOf([this] { ShowBanner(); });
  library.methods["hideBannerAd"] = MethodOf([this] { HideBanner(); });
  library.methods["showInterstitialAd"] = MethodOf([this] { ShowFullScreen(FullScreenKind::Interstitial); });
  library.methods["showVideoAd"] = MethodOf([this] { ShowFullScreen(FullScreenKind::Video); });
  // House adverts have nothing to set up or to debug.
  for (const char* name : {"initialize", "enableDebugOutput", "showTestPanel"}) library.methods[name] = MethodOf([] {});
}

void KitAdvertLibrary::ShowBanner() {
  // A second call while the banner is up gets no answer.
  if (banner) return;
  if (adverts.isFailing) return Answer("onBannerErrorCallback", "No advert to show");
  banner = adverts.ShowBanner(bannerPosition);
  Answer("onBannerLoadedCallback");
  Answer("onBannerShowCallback");
}

void KitAdvertLibrary::HideBanner() {
  if (!banner) return;
  std::exchange(banner, nullptr)->Destroy();
  Answer("onBannerCloseCallback");
}

void KitAdvertLibrary::ShowFullScreen(FullScreenKind kind) {
  // Refused before the pause, as no closing would follow to resume the game.
  if (!adverts.CanShowFullScreen()) return Answer("onShowFailedCallback");
  SetGamePaused(true);
  Answer("onShowSuccessCallback");
  // A video answers complete, resumes the game, then answers close; an interstitial leaves out the
  // first.
  adverts.ShowFullScreen(kind, [kind] {
    if (kind == FullScreenKind::Video) Answer("onADCompleteCallback");
    SetGamePaused(false);
    Answer("onADCloseCallback");
  });
}

}  // namespace nocturo
