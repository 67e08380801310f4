/*
 * Builds the panel of recommended games from a server's list and runs it until it closes. The
 * static calls decide whether to show it, create its object and hand the address to ShowWebview,
 * which requests the list, makes the tiles and starts Present. A failure, the end of the countdown
 * and the close button all lead to OnCloseButton_Clicked. That acts only while isClickable is set,
 * and only once, so onCloseEvent runs a single time.
 */
#include "services/promotion/simple_webview.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "kit/utils/ov_core_utils.h"
#include "services/current_host.h"
#include "services/json_members.h"
#include "services/promotion/tavrel_ad_adc.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

constexpr int kPanelLayer = 150;  // over the banner, under a full-screen advert
// Until this has passed, a press on the panel neither closes it nor opens a link.
constexpr float kArmingSeconds = 0.2f;
constexpr int kCountDownFrom = 5;
// Every tile holds a picture in memory, and the server chooses how many there are.
constexpr std::size_t kMaxTiles = 20;

struct Captions {
  const char* title;
  const char* close;
};

Captions CaptionsFor(const std::string& systemLanguage) {
  if (systemLanguage == LocalizeUtil::LANG_ZH_CH || systemLanguage == LocalizeUtil::LANG_ZN)
    return {"游戏推荐", "关闭"};
  if (systemLanguage == LocalizeUtil::LANG_ZH_TW) return {"遊戲推荐", "關閉"};
  if (systemLanguage == LocalizeUtil::LANG_JP) return {"おすすめ人気ゲーム", "閉じる"};
  // Any language not matched above gets the English captions.
  return {"Recommended\nGames", "Close"};
}

}  // namespace

void from_json(const Json& json, SimpleWebview::TavrelGameAdConf& conf) {
  ReadMember(json, "IsShowable", conf.IsShowable);
}

void SimpleWebview::Describe(Schema<SimpleWebview>& is) {
  is.Field("TitleText", &SimpleWebview::TitleText);
  is.Field("CloseButton", &SimpleWebview::CloseButton);
  is.Field("CloseButtonText", &SimpleWebview::CloseButtonText);
  is.Field("ContentText", &SimpleWebview::ContentText);
  is.Field("WebviewCanvas", &SimpleWebview::WebviewCanvas);
  is.Field("ItemSample", &SimpleWebview::ItemSample);
  is.Field("ItemContents", &SimpleWebview::ItemContents);
  is.Field("CountDownText", &SimpleWebview::CountDownText);
}

void SimpleWebview::ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                           Platform platform, Action onClose) {
  if (TavrelAdAdc::HasServer()) {
    const std::string url = TavrelAdAdc::ListAddress(platform, packageName, channelName, CurrentVersionCode);
    ShowWebviewInformation(url, std::move(onClose));
  } else if (onClose) {
    onClose();
  }
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, Action onClose) {
  const auto conf = TryDeserialize<TavrelGameAdConf>(OVCoreUtils::ReadTextFileFromAssets("tavrel_game_ad.json"));
  // Without readable settings the panel is allowed; only an IsShowable read as false stops it.
  if (conf && !conf->IsShowable) {
    if (onClose) onClose();
    return;
  }
  Object& holder = CreateObject("OVWebviewInformation");
  holder.SetLayer(kPanelLayer);
  // The panel waits for a reply and counts down over several seconds, in which the scene may
  // change.
  holder.KeepAcrossLoads();

  // A square window counts as portrait.
  const bool isLandscape = Screen().windowSize.y < Screen().windowSize.x;
  const Prefab prefab{isLandscape ? "OVWebview/WebviewPanel_landscape" : "OVWebview/WebviewPanel_portrait"};
  SimpleWebview& panel = Instantiate(prefab, &holder).Require<SimpleWebview>();
  // Set before ShowWebview, which closes the panel at once when there is no network.
  panel.onCloseEvent = std::move(onClose);
  panel.ShowWebview(url);
}

void SimpleWebview::OnCreate() {
  CloseButton->onClick.Add([this] { OnCloseButton_Clicked(); });
  CanvasGroup& group = WebviewCanvas->Require<CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;

  const Captions captions = CaptionsFor(CurrentDevice().SystemLanguage());
  TitleText->text = captions.title;
  CloseButtonText->text = captions.close;
}

void SimpleWebview::ShowWebview(const std::string& pUrl) {
  // Tiles of an earlier call go first, so that the new list starts empty.
  viewButtons.clear();
  for (const auto& tile : ItemContents->Children()) tile->Destroy();
  Url = pUrl;
  if (!IsNetworkReachable()) return GiveUp("Application NetworkReachability.NotReachable ");

  // The reply may come after the panel is gone, so both callbacks test self before using it.
  const auto onFail = [self = Ref(this)](const std::string&) {
    if (self) self->GiveUp("Url is not reachable ");
  };
  const auto onList = [self = Ref(this), onFail](const std::string& json) {
    // A list with nothing to show counts as a failed request. The text given to onFail is ignored
    // there.
    if (!self || !self->BuildTiles(json)) return onFail(json);
    self->Start(self->Present());
  };
  TavrelAdAdc::HTTPReqJson(Url, onList, onFail);
}

bool SimpleWebview::BuildTiles(const std::string& json) {
  WebAdInfo info;
  try {
    info = TavrelAdMsgParser::ParseJson(json);
  } catch (const std::exception& error) {
    // After a parsing error info stays empty, so the method answers false just as for an empty
    // list.
    LogError(error.what());
  }
  // A list of 25 keeps its first 20 entries.
  if (info.Items.size() > kMaxTiles) info.Items.resize(kMaxTiles);
  for (const WebAdInfo::AdItem& item : info.Items) AddTile(item);
  return !info.Items.empty();
}

void SimpleWebview::AddTile(const WebAdInfo::AdItem& item) {
  Object& tile = Instantiate(ItemSample, ItemContents.Get());
  tile.name = "[WebBtn]" + item.Link;
  // HttpFetch shows the tile again with its picture; if the picture fails, the tile stays hidden.
  tile.Hide();
  viewButtons.emplace_back(tile.Require<GViewButton>())->HttpFetch(item);
}

void SimpleWebview::GiveUp(const std::string& reason) {
  LogError(reason + Url + " skip loading");
  // Closing is ignored while isClickable is false, as it is before Present has run, so the flag
  // has to be raised first.
  isClickable = true;
  OnCloseButton_Clicked();
}

Routine SimpleWebview::Present() {
  isClickable = false;
  WebviewCanvas->Require<CanvasGroup>().blocksRaycasts = true;
  // OnCreate set alpha to 0 and nothing here raises it; bringing the panel into view is left to
  // the animator.
  WebviewCanvas->Require<Animator>().SetEnabled(true);
  ContentText->text.clear();

  co_await Seconds(kArmingSeconds);
  isClickable = true;
  // Tiles still waiting for their picture are armed too, and so take taps as soon as they appear.
  for (const Ref<GViewButton>& tile : viewButtons) tile->IsClickable = true;

  // Shows 5, 4, 3, 2, 1 and 0 for a second each, so the panel closes about six seconds after it
  // was armed.
  for (int left = kCountDownFrom; left >= 0; --left) {
    CountDownText->text = std::to_string(left);
    co_await Seconds(1);
  }
  OnCloseButton_Clicked();
}

void SimpleWebview::OnCloseButton_Clicked() {
  if (!isClickable || isClicked) return;
  // Set before the callback runs, so a callback that closes the panel again returns at once.
  isClicked = true;
  if (onCloseEvent) onCloseEvent();
  isClickable = false;
  Owner().Destroy();
}

}  // namespace nocturo
