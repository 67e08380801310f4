#include "screens/register.h"

#include "engine/content/registry.h"
#include "screens/adverts/movie_ads_manager.h"
#include "screens/adverts/older_adverts.h"
#include "screens/ending/ending_manager.h"
#include "screens/help/how_to_manager.h"
#include "screens/menu/stage_menu.h"
#include "screens/paging/page_nation.h"

namespace nocturo {

void RegisterScreensComponents(ComponentRegistry& registry) {
  registry.Add<AdmobMovieAdsManager>();
  registry.Add<InStageAdManager>();
  registry.Add<ReturnAD>();
  registry.Add<ReturnADManager>();
  registry.Add<SelectStageAdManager>();
  registry.Add<EndingManager>();
  registry.Add<HeaderMenuAction>();
  registry.Add<HowToManager>();
  registry.Add<InMenuStageNumber>();
  registry.Add<MenuAction>();
  registry.Add<MenuManager>();
  registry.Add<PageNation>();
  registry.Add<PageNationGreen>();
  registry.Add<Paging>();
}

}  // namespace nocturo
