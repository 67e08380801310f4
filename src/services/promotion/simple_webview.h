#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "services/promotion/g_view_button.h"
#include "services/promotion/open_link.h"

namespace nocturo {

// The panel of recommended games. Until its list has loaded it is unseen and lets every press through; then it counts
// down and closes itself.
class SimpleWebview : public Component {
 public:
  using WebAdInfo = nocturo::WebAdInfo;

  struct TavrelGameAdConf {
    bool IsShowable = true;
  };

  static constexpr int CurrentVersionCode = 2;

  static void Describe(Schema<SimpleWebview>& is);

  // With no server set, or the panel switched off, onClose runs at once.
  static void ShowWebviewInformation(const std::string& packageName, const std::string& channelName, Platform platform,
                                     Action onClose);
  static void ShowWebviewInformation(const std::string& url, Action onClose);
  static void openHPLink(const std::string& url) { OpenLinkOutside(url); }

  void ShowWebview(const std::string& pUrl);
  void OnCloseButton_Clicked();

  void OnCreate() override;

 private:
  // Answers whether there is a list to show.
  bool BuildTiles(const std::string& json);
  void AddTile(const WebAdInfo::AdItem& item);
  void GiveUp(const std::string& reason);
  Routine Present();

  std::string Url;
  Ref<Text> TitleText;
  Ref<Button> CloseButton;
  Ref<Text> CloseButtonText;
  Ref<Text> ContentText;
  Ref<Object> WebviewCanvas;  // has the canvas group, and the animator that brings the dialog in
  Prefab ItemSample;
  Ref<Object> ItemContents;
  Ref<Text> CountDownText;
  bool isClickable = false;
  Action onCloseEvent;
  std::vector<Ref<GViewButton>> viewButtons;
  bool isClicked = false;
};

}  // namespace nocturo
