/*
 * Binds the choice of advert platform for each kind of advert and system, and keeps a list of
 * identifiers read from JSON. GetAdConfigureID searches only that list, so LoadConfigureJson has
 * to fill it first.
 */
#include "services/adverts/ad_config.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/library.h"
#include "kit/utils/framework_utils.h"

namespace nocturo {

void ScriptableOVADConfig::Describe(Schema<ScriptableOVADConfig>& is) {
  is.Field("AndroidBannerPlatform", &ScriptableOVADConfig::AndroidBannerPlatform);
  is.Field("IOSBannerPlatform", &ScriptableOVADConfig::IOSBannerPlatform);
  is.Field("AndroidInstPlatform", &ScriptableOVADConfig::AndroidInstPlatform);
  is.Field("IOSInstPlatform", &ScriptableOVADConfig::IOSInstPlatform);
  is.Field("AndroidVideoPlatform", &ScriptableOVADConfig::AndroidVideoPlatform);
  is.Field("IOSVideoAdPlatform", &ScriptableOVADConfig::IOSVideoAdPlatform);
}

void ScriptableOVADConfig::LoadConfigureJson() {
  const std::optional<std::string> text = Content().ReadText("settings/AndroidConfig/OVADLocalData.json");
  if (!text) return;
  try {
    const Json map = FrameworkUtils::JsonDeserialize<Json>(*text).value_or(Json::object());
    // Collected aside and moved in after the loop, because a top level that is not an object, or a
    // value that is not a string, throws; the old list then survives whole.
    std::vector<GameADIDItem> identifiers;
    for (const auto& [key, value] : map.get_ref<const Json::object_t&>()) {
      identifiers.push_back({key, value.get<std::string>()});
    }
    AdConfigureIDs = std::move(identifiers);
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

std::optional<std::string> ScriptableOVADConfig::GetAdConfigureID(std::string_view key) const {
  for (const GameADIDItem& item : AdConfigureIDs) {
    if (LowerCase(item.Key) == LowerCase(key)) return item.Value;
  }
  // None means that no key matched; an entry with an empty value returns an empty string instead.
  return std::nullopt;
}

}  // namespace nocturo
