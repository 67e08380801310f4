#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/schema.h"

namespace nocturo {

enum class E_AndroidAdPlatform { NONE = 0, OVADSDK = 1, GOOGLE_ADMOB = 3 };
enum class E_IOSAdPlatform { NONE = 0, MOBGI = 2, GOOGLE_ADMOB = 3 };

// Which network serves each kind of advert, and the identifiers that the networks know the game by.
struct ScriptableOVADConfig {
  // The key of an identifier is a tag followed by a suffix.
  static constexpr const char* TAG_MOBGI = "mobgi";
  static constexpr const char* TAG_INMOBI = "inmobi";
  static constexpr const char* TAG_ADMOB = "admob";
  static constexpr const char* TAG_TAPDB = "tapdb";
  static constexpr const char* TAG_OVAD = "ovad";
  static constexpr const char* APPID_SUFFIX = ".appid";
  static constexpr const char* BANNER_SUFFIX = ".banner";
  static constexpr const char* INST_SUFFIX = ".inst";
  static constexpr const char* VIDEO_SUFFIX = ".video";
  static constexpr const char* VERSION_SUFFIX = ".version";
  static constexpr const char* CHANNEL_SUFFIX = ".channel";

  struct GameADIDItem {
    std::string Key;
    std::string Value;
  };

  static void Describe(Schema<ScriptableOVADConfig>& is);

  // A file that is missing or malformed leaves the identifiers as they are.
  void LoadConfigureJson();
  // The first entry with this key, whatever its letter case.
  std::optional<std::string> GetAdConfigureID(std::string_view key) const;

  E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::OVADSDK;
  E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::GOOGLE_ADMOB;
  E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::OVADSDK;
  E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::GOOGLE_ADMOB;
  E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::OVADSDK;
  E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::MOBGI;
  std::vector<GameADIDItem> AdConfigureIDs;
};

}  // namespace nocturo
