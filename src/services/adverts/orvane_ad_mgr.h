#pragma once

#include <optional>

#include "engine/scene/singleton.h"
#include "services/adverts/ad_config.h"
#include "services/adverts/ad_template.h"

namespace nocturo {

// Chooses the adapter for each kind of advert, and carries the adapters on its own object.
class OrvaneAdMgr : public SingletonMono<OrvaneAdMgr> {
 public:
  // Nothing when content/settings/OVAdConfigData.xml is missing.
  static const ScriptableOVADConfig* GetConfig();
  template <class T>
  static T& GetAdComponent(Object& object) {
    return object.GetOrAdd<T>();
  }
  static bool IsModernModels() { return false; }

  void Init();

  // These need no Init.
  OrvaneAdTemplate& GetBannerPlugin();
  OrvaneAdTemplate& GetInstPlugin();
  OrvaneAdTemplate& GetRewardPlugin();

 private:
  OrvaneAdTemplate& ChooseAdapter(E_AndroidAdPlatform ScriptableOVADConfig::*platform);

  Ref<OrvaneAdTemplate> bannerAdTemplateTemplate;
  Ref<OrvaneAdTemplate> instAdTemplateTemplate;
  Ref<OrvaneAdTemplate> rewardAdTemplate;
  bool isInit = false;
  std::optional<ScriptableOVADConfig> mScriptableOVADConfig;
};

}  // namespace nocturo
