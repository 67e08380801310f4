/*
 * Turns an entry of the games list into a tile that can be tapped, and lays such tiles out in a
 * column. A tile takes its height from its picture when that arrives. The column reads the heights
 * again on every frame, so a late tile pushes down those after it without any further call.
 */
#include "services/promotion/g_view_button.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "services/promotion/open_link.h"
#include "services/promotion/tavrel_ad_adc.h"
#include "services/wording.h"

namespace nocturo {

void GViewButton::Describe(Schema<GViewButton>& is) {
  is.Field("webTexture", &GViewButton::webTexture, Lookup::ByType);
}

void GViewButton::HttpFetch(const WebAdInfo::AdItem& item) {
  // The tile is passed along with the request, so a reply that comes after it is gone is dropped.
  const auto onPicture = [link = item.Link](Ref<Object> tile, const Picture& picture) {
    if (!tile) return;
    tile->Show();
    tile->Require<GViewButton>().SetWebData(picture, link);
  };
  TavrelAdAdc::HTTPFetchTexture(Owner(), item.Image, onPicture, [](const std::string&) {});
}

void GViewButton::SetWebData(const Picture& tex, const std::string& clickUrl) {
  const Rect box = tex.Box();
  // Scales the picture to the fixed width and rounds down: 600 by 400 gives a height of 533. The
  // width must not be zero.
  const double height = std::floor(static_cast<double>(box.height) * BaseWidth / box.width);
  webTexture->rect = Rect{0, 0, BaseWidth, static_cast<float>(height)};
  webTexture->picture = tex;
  pUrl = clickUrl;
}

void GViewButton::OnPointerClick() {
  if (!HasReached(Time().RealNow(), lastTime + invertTime)) return;
  // A tap that opens nothing still starts the waiting time anew.
  lastTime = Time().RealNow();
  if (pUrl.empty() || !IsClickable) {
    Log(fmt::format("Open http Url OnPointerClick, args:pUrl->{0}, IsClickable->{1}", pUrl, FlagText(IsClickable)));
  } else if (IsAllowedLink(pUrl)) {
    OpenLinkOutside(pUrl);
  }
}

void TileColumn::Describe(Schema<TileColumn>& is) {
  is.Field("scrollView", &TileColumn::scrollView, Lookup::ByType);
  is.Field("spacing", &TileColumn::spacing);
}

void TileColumn::OnFrame() {
  float bottom = spacing;
  for (const auto& tile : Owner().Children()) {
    // Hidden tiles take up no room.
    if (!tile->IsShown()) continue;
    tile->position.y = bottom;
    bottom += tile->Require<GViewButton>().Height() + spacing;
  }
  // Two tiles of 533 and 400 with a spacing of 24 reach down to 1005, before scaling.
  scrollView->contentSize = Vec2{GViewButton::BaseWidth, bottom} * Owner().scale;
}

}  // namespace nocturo
