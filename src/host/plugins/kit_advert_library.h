#pragma once

#include "host/android/android_side.h"
#include "host/plugins/house_adverts.h"

namespace nocturo {

// Plays the publisher's Android advert library with the house adverts.
class KitAdvertLibrary {
 public:
  KitAdvertLibrary(AndroidSide& android, HouseAdverts& adverts);
  KitAdvertLibrary(const KitAdvertLibrary&) = delete;

 private:
  void ShowBanner();
  void HideBanner();
  void ShowFullScreen(FullScreenKind kind);

  HouseAdverts& adverts;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  Ref<Object> banner;
};

}  // namespace nocturo
