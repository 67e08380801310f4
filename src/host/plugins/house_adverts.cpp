/*
 * Builds adverts from prefabs and runs the full-screen ones as routines on HostTasks.
 * ShowFullScreen picks PlayVideo or AwaitTap, and CloseAfter waits for it, destroys the advert and
 * reports the closing. Nothing here resets fullScreen: CanShowFullScreen relies on the reference
 * testing false once its object is destroyed.
 */
#include "host/plugins/house_adverts.h"

#include <cmath>

#include "engine/time/clock.h"
#include "engine/ui/widgets.h"
#include "host/plugins/host_tasks.h"

namespace nocturo {
namespace {

constexpr int kVideoSeconds = 3;
constexpr float kRayDegreesPerSecond = 40;
constexpr float kSwayDegrees = 3;
constexpr float kSwayRadiansPerSecond = 12;

Object& Open(const char* prefab) {
  Object& advert = Instantiate(Prefab{prefab});
  advert.KeepAcrossLoads();
  return advert;
}

Object& Piece(Object& advert, std::string_view name) {
  Object* piece = advert.Search([&](Object& object) { return object.name == name; });
  if (!piece) throw ContentError("the advert " + advert.name + " has no object " + std::string(name));
  return *piece;
}

Routine AwaitTap(Ref<Object> advert) {
  // Shared between the button's handler and this routine, so it lasts as long as either needs it.
  const auto isTapped = std::make_shared<bool>(false);
  Piece(*advert, "advertClose").Require<Button>().onClick.Add([isTapped] { *isTapped = true; });
  while (!*isTapped) co_await NextFrame();
}

// The video's shots share its length equally.
void PoseVideo(Object& video, float seconds) {
  const float progress = seconds / kVideoSeconds;
  const auto& shots = Piece(video, "shots").Children();
  // With three shots, 1.5 seconds give 0.5 * 3 = 1.5, so shot 1. The time must stay below
  // kVideoSeconds, where the index would run past the last shot, and there must be at least one
  // shot.
  const auto current = static_cast<std::size_t>(progress * static_cast<float>(shots.size()));
  for (std::size_t i = 0; i < shots.size(); ++i) shots[i]->SetShown(i == current);

  Piece(*shots[current], "actor").rotation = kSwayDegrees * std::sin(seconds * kSwayRadiansPerSecond);
  Piece(video, "rays").rotation = kRayDegreesPerSecond * seconds;
  Piece(video, "progress").Require<Image>().fillAmount = progress;
  // Counts 3, 2, 1: at 2.9 seconds it still shows 3 - 2 = 1.
  Piece(video, "secondsLeft").Require<Text>().text = std::to_string(kVideoSeconds - static_cast<int>(seconds));
}

Routine PlayVideo(Ref<Object> video) {
  const double start = Time().RealNow();
  while (!HasReached(Time().RealNow(), start + kVideoSeconds)) {
    PoseVideo(*video, static_cast<float>(Time().RealNow() - start));
    co_await NextFrame();
  }
}

Routine CloseAfter(Routine showing, Ref<Object> advert, Action closed) {
  co_await std::move(showing);
  // Goes before the callback, which may resume the game.
  advert->Destroy();
  closed();
}

}  // namespace

Object& HouseAdverts::ShowBanner(BannerPosition position) {
  Object& banner = Open("advert-banner");
  // Any other position keeps the prefab's own placement.
  if (position == BannerPosition::Top) banner.position.y = banner.anchor.y = 0;
  return banner;
}

void HouseAdverts::ShowFullScreen(FullScreenKind kind, Action closed) {
  const bool isVideo = kind == FullScreenKind::Video;
  fullScreen = Open(isVideo ? "advert-video" : "advert-interstitial");
  Routine showing = isVideo ? PlayVideo(fullScreen) : AwaitTap(fullScreen);
  HostTasks::Instance().Start(CloseAfter(std::move(showing), fullScreen, std::move(closed)));
}

}  // namespace nocturo
