/*
 * Adds the component types of the screens to the registry it is given, roughly one call for each
 * screen or concern. It keeps no state of its own.
 */
#include "screens/register.h"

#include "engine/content/registry.h"
#include "screens/adverts/movie_ads_manager.h"
#include "screens/adverts/older_adverts.h"
#include "screens/album/album_manager.h"
#include "screens/boot/splash_manager.h"
#include "screens/boot/title_loader.h"
#include "screens/ending/ending_manager.h"
#include "screens/fitting/screen_fitting.h"
#include "screens/help/how_to_manager.h"
#include "screens/help/panels.h"
#include "screens/library/collection_view.h"
#include "screens/library/item_library.h"
#include "screens/menu/stage_menu.h"
#include "screens/paging/page_nation.h"
#include "screens/select/select_input.h"
#include "screens/select/select_manager.h"
#include "screens/title/title_manager.h"

namespace nocturo {

// A type can be named here only if its header is included above, so a new screen component needs
// both an include and an entry in a list.
void RegisterScreensComponents(ComponentRegistry& registry) {
  registry.Add<SplashManager, TitleLoader, TitleManager>();
  // SelectStageSwipe is listed, but its base PageSwipe is not; the base's scrollRect field still
  // reaches the schema through is.Base in the subclass's Describe.
  registry.Add<SelectManager, SelectStageSwipe, SelectUIAction>();
  // PageNation, by contrast, is listed beside its subclass PageNationGreen, as it is used with its
  // own white as well.
  registry.Add<PageNation, PageNationGreen, Paging>();
  registry.Add<ConfigMenuAction, HelpMenuAction, HowToAction, HowToManager>();
  registry.Add<HeaderMenuAction, InMenuStageNumber, MenuAction, MenuManager>();
  registry.Add<AlbumContent, AlbumManager>();
  registry.Add<CollectImage, CollectStageSwipe, ItemCollectRate, ItemLibraryManager, ItemLibrarySwipe>();
  registry.Add<EndingManager>();
  registry.Add<CameraAspectComponents, CameraAspectComponents2, CanvasScreenAutoFix, SafeArea, SafeAreaItems>();
  registry.Add<AdmobMovieAdsManager, InStageAdManager, ReturnAD, ReturnADManager, SelectStageAdManager>();
}

}  // namespace nocturo
