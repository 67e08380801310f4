/*
 * Builds the links to the game's store pages. GameConsts composes the iOS path and StoreLink then
 * picks by platform: Android gets a market link from the package name, iOS the configured store
 * plus that path, any other platform the publisher's site. The path is composed before the
 * platform is checked, so the StoreSettings asset is read on Android too.
 */
#include "text/game_consts.h"

#include "engine/engine.h"

namespace nocturo {

namespace {

struct StoreSettings {
  static void Describe(Schema<StoreSettings>& is) {
    is.Field("iosAppId", &StoreSettings::iosAppId);
    is.Field("iosStore", &StoreSettings::iosStore);
    is.Field("publisherSite", &StoreSettings::publisherSite);
  }

  std::string iosAppId;
  std::string iosStore;  // link scheme and host
  std::string publisherSite;
};

StoreSettings Settings() { return *Asset<StoreSettings>(); }

const Device& ThisDevice() { return Engine::Current().host.GetDevice(); }

// An app id of 123 gives iosStore + "/app/id123" on iOS. The path brings its own slash, so
// iosStore must end without one. Android ignores the path.
std::string StoreLink(const std::string& iosPath) {
  if (ThisDevice().GetPlatform() == Platform::Android) return "market://details?id=" + GameConsts::BUNDLE_ID();
  if (ThisDevice().GetPlatform() == Platform::Ios) return Settings().iosStore + iosPath;
  return Settings().publisherSite;
}

}  // namespace

std::string GameConsts::IOS_APPSTORE_APP_ID() { return Settings().iosAppId; }

std::string GameConsts::BUNDLE_ID() { return ThisDevice().PackageName(); }

std::string GameConsts::GAME_INFO_URL() { return StoreLink("/app/id" + IOS_APPSTORE_APP_ID()); }

std::string GameConsts::GAME_REVIEW_URL() {
  return StoreLink("/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + IOS_APPSTORE_APP_ID() +
                   "&pageNumber=0&sortOrdering=2&mt=8");
}

}  // namespace nocturo
