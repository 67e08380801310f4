#include "screens/register.h"

#include "engine/content/registry.h"
#include "screens/adverts/movie_ads_manager.h"
#include "screens/adverts/older_adverts.h"

namespace nocturo {

void RegisterScreensComponents(ComponentRegistry& registry) {
  registry.Add<AdmobMovieAdsManager>();
  registry.Add<InStageAdManager>();
  registry.Add<ReturnAD>();
  registry.Add<ReturnADManager>();
  registry.Add<SelectStageAdManager>();
}

}  // namespace nocturo
