/*
 * Picks one adapter for banners, one for interstitials and one for rewarded videos, from the
 * configuration and from what the host offers. The adapters are components on this manager's own
 * object, so kinds that name the same network share one adapter and its state. The getters choose
 * again at every call and store the result, while Init sets up the three choices once.
 */
#include "services/adverts/orvane_ad_mgr.h"

#include "services/adverts/admob_ad.h"
#include "services/adverts/ovad_sdk_android.h"
#include "services/adverts/pc_stub.h"
#include "services/current_host.h"

namespace nocturo {

// Loads the configuration on first use and keeps it. While the file is missing nothing is kept, so
// each call looks again. The pointer leads into the singleton, so callers must not free it or hold
// it beyond the manager's life.
const ScriptableOVADConfig* OrvaneAdMgr::GetConfig() {
  std::optional<ScriptableOVADConfig>& config = Instance().mScriptableOVADConfig;
  if (!config && Content().ReadText("settings/OVAdConfigData.xml")) {
    config = *Content().LoadAsset<ScriptableOVADConfig>("OVAdConfigData");
    config->LoadConfigureJson();
  }
  return config ? &*config : nullptr;
}

// The exchange lets only the first call through. Init runs once for each kind, so an adapter that
// serves two kinds is called twice.
void OrvaneAdMgr::Init() {
  if (std::exchange(isInit, true)) return;
  // The kit's advert library sends its messages to the object of this name.
  Owner().name = "OrvaneAdMgr";
  (bannerAdTemplateTemplate ? *bannerAdTemplateTemplate : GetBannerPlugin()).Init();
  (instAdTemplateTemplate ? *instAdTemplateTemplate : GetInstPlugin()).Init();
  (rewardAdTemplate ? *rewardAdTemplate : GetRewardPlugin()).Init();
  Log("[OrvaneAdMgr] advert test mode is off");
  Log("[OrvaneAdMgr] advert logging is off");
}

OrvaneAdTemplate& OrvaneAdMgr::GetBannerPlugin() {
  bannerAdTemplateTemplate = ChooseAdapter(&ScriptableOVADConfig::AndroidBannerPlatform);
  return *bannerAdTemplateTemplate;
}

OrvaneAdTemplate& OrvaneAdMgr::GetInstPlugin() {
  instAdTemplateTemplate = ChooseAdapter(&ScriptableOVADConfig::AndroidInstPlatform);
  return *instAdTemplateTemplate;
}

OrvaneAdTemplate& OrvaneAdMgr::GetRewardPlugin() {
  rewardAdTemplate = ChooseAdapter(&ScriptableOVADConfig::AndroidVideoPlatform);
  return *rewardAdTemplate;
}

// The member pointer says which kind's setting to read. The editor gets the stub whatever the
// settings say, and so does a missing configuration, which counts as NONE. GOOGLE_ADMOB on a host
// without an advert network also ends at the last line.
OrvaneAdTemplate& OrvaneAdMgr::ChooseAdapter(E_AndroidAdPlatform ScriptableOVADConfig::*platform) {
  if (CurrentDevice().IsEditor()) return GetAdComponent<OrvaneAdPCStub>(Owner());

  const ScriptableOVADConfig* config = GetConfig();
  if (!config) LogWarning("Ad config ScriptableOVADConfig not found");
  const E_AndroidAdPlatform chosen = config ? config->*platform : E_AndroidAdPlatform::NONE;

  // A network that the host does not have is like none at all.
  if (chosen == E_AndroidAdPlatform::OVADSDK && CurrentHost().GetBridge()) {
    return GetAdComponent<OrvaneOVADSDKAndroid>(Owner());
  }
  if (chosen == E_AndroidAdPlatform::GOOGLE_ADMOB && CurrentHost().GetAdNetwork()) {
    return GetAdComponent<OrvaneAdmobAd>(Owner());
  }
  return GetAdComponent<OrvaneAdPCStub>(Owner());
}

}  // namespace nocturo
