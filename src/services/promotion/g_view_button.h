#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "services/promotion/web_ad_info.h"

namespace nocturo {

// One recommended game: a picture that opens its link.
class GViewButton : public Component {
 public:
  static constexpr int BaseWidth = 800;
  static constexpr float invertTime = 0.5f;  // the least time between two taps that count

  static void Describe(Schema<GViewButton>& is);

  // Shows the tile once its picture has arrived.
  void HttpFetch(const WebAdInfo::AdItem& item);
  void SetWebData(const Picture& tex, const std::string& clickUrl);
  void OnPointerClick();
  float Height() const { return webTexture->Box().height; }

  bool TakesTaps() const override { return true; }
  void OnTapped() override { OnPointerClick(); }

  bool IsClickable = false;

 private:
  Ref<Image> webTexture;
  std::string pUrl;
  double lastTime = 0;
};

// Stacks the tiles that are shown among its children, and tells the scroll view how far they reach.
class TileColumn : public Component {
 public:
  static void Describe(Schema<TileColumn>& is);

  void OnFrame() override;

 private:
  Ref<ScrollView> scrollView;
  float spacing = 24;
};

}  // namespace nocturo
