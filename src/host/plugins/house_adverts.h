#pragma once

#include "engine/plugins/ad_network.h"
#include "engine/scene/object.h"

namespace nocturo {

enum class FullScreenKind { Interstitial, Video };

// The test adverts that stand in for a network's: they sell the game's own energy drink.
class HouseAdverts {
 public:
  // The banner stays until its object is destroyed, and lets every press through.
  Object& ShowBanner(BannerPosition position);

  // One at a time.
  bool CanShowFullScreen() const { return !isFailing && !fullScreen; }
  // An interstitial closes at a tap, and a video when it has played. Both run in real time, as the game is paused.
  void ShowFullScreen(FullScreenKind kind, Action closed);

  bool isFailing = false;  // behaves as a network with nothing to show

 private:
  Ref<Object> fullScreen;
};

}  // namespace nocturo
