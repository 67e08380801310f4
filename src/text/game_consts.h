#pragma once

#include <string>

namespace nocturo {

// The game's identity in the stores. The addresses come from settings/StoreSettings.xml.
struct GameConsts {
  static std::string IOS_APPSTORE_APP_ID();
  static std::string BUNDLE_ID();
  // The product's store page and its review page on this platform, or else the publisher's site.
  static std::string GAME_INFO_URL();
  static std::string GAME_REVIEW_URL();
};

}  // namespace nocturo
