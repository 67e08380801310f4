/*
 * Sets up the stage select screen from saved progress and handles its buttons. OnCreate works in a
 * fixed order: it lights the badges, opens the windows, which sets MaxStage, then uses MaxStage to
 * choose the opening page. Progress comes from StageManager and from pairs of earned and viewed
 * flags.
 */
#include "screens/select/select_manager.h"

#include <algorithm>

#include "core/data/flag.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_control.h"
#include "engine/ui/image.h"
#include "screens/album/album_records.h"
#include "screens/click.h"
#include "text/const.h"

namespace nocturo {
namespace {

constexpr int kUnbadgedItem = 70;
constexpr float kJumpSmoothness = 100;
constexpr float kGlideSmoothness = 10;

bool IsNew(const Flag& earned, const Flag& viewed) { return earned.IsSet() && !viewed.IsSet(); }

// None stands for stages 1 to 10 and for numbers outside the ranges, so stage 10 gives none, stage
// 11 page 1 and stage 21 page 2.
std::optional<int> LaterPageOf(int stage) {
  if (stage >= 11 && stage <= 20) return 1;
  if (stage >= 21 && stage <= Const::STAGE_SP) return 2;
  return std::nullopt;
}

}  // namespace

void SelectManager::Describe(Schema<SelectManager>& is) {
  is.Field("stageWindows", &SelectManager::stageWindows);
  is.Field("snapscroll", &SelectManager::snapscroll, Lookup::ByType);
  is.Field("spDoor", &SelectManager::spDoor);
  is.Field("newItems", &SelectManager::newItems);
  is.Field("newAlbums", &SelectManager::newAlbums);
  is.Field("configPanel", &SelectManager::configPanel);
  is.Handler("OnTapConfig", &SelectManager::OnTapConfig);
  is.Handler("onTapHome", &SelectManager::onTapHome);
  is.Handler("OnTapSceneCollection", &SelectManager::OnTapSceneCollection);
  is.Handler("OnTapItemLib", &SelectManager::OnTapItemLib);
}

void SelectManager::OnCreate() {
  for (const Ref<Object>& badge : newItems) badge->SetShown(checkNewItem());
  for (const Ref<Object>& badge : newAlbums) badge->SetShown(checkNewScene());
  // Set before the opening scroll starts; setPagePosition lowers it again at the end of the frame.
  snapscroll->smoothness = kJumpSmoothness;
  // A window opens when the stage before it is cleared. Stage 1 has none before it, so stage 0 is
  // marked cleared, and this has to precede OpenWindows.
  StageManager::clearStage(0, 0);  // which opens stage 1
  OpenWindows();
  Start(setPagePosition(OpeningPage()));
}

void SelectManager::OnStart() { BgmManager::Ensure().Play(SEConst::BGM_Main_title, true); }

bool SelectManager::checkNewItem() {
  return std::ranges::any_of(Const::ItemDicToName, [](const auto& entry) {
    const auto& [index, name] = entry;
    // The earned flag is keyed by the item's name, the viewed flag by its index.
    return index != kUnbadgedItem && IsNew({Const::ITEM_, name}, {Const::ITEM_VIEW, index});
  });
}

bool SelectManager::checkNewScene() { return HasNewAlbumPicture(); }

bool SelectManager::checkStageUnlock(int stage) { return StageManager::isCleared(stage); }

void SelectManager::OpenWindows() {
  for (int index = 0; index < std::ssize(stageWindows); ++index) {
    const Ref<Object>& window = stageWindows[index];
    if (!window) continue;
    // The index doubles as the number of the preceding stage: window 10 belongs to stage 11 and
    // opens once stage 10 is cleared.
    const bool isOpen = checkStageUnlock(index);
    window->SetShown(isOpen);
    window->Require<Image>().hit = isOpen;
    if (!isOpen) continue;
    setSuccessImage(index + 1);
    // Closed and empty slots do not reach this line, so the last open window wins. With windows 0
    // to 10 open, MaxStage is 10 and OpeningPage looks up stage 11, on page 1.
    MaxStage = index;
  }
}

void SelectManager::setSuccessImage(int stage) {
  // An open window shows its mark only if its own stage is cleared too; a window without such a
  // child is left alone.
  if (Object* mark = stageWindows[stage - 1]->Child("Image")) mark->SetShown(StageManager::isCleared(stage));
}

// The page of the stage just played; after a launch, that of the newest open stage until the game has been finished.
std::optional<int> SelectManager::OpeningPage() const {
  if (StageManager::StageNumber != 1) return LaterPageOf(StageManager::StageNumber);
  // Page 0 is asked for outright here, whereas none would leave the view where it is.
  if (StageManager::isClearedSP()) return 0;
  return LaterPageOf(MaxStage + 1);
}

Routine SelectManager::setPagePosition(std::optional<int> page) {
  if (page) snapscroll->ScrollTo(*page, 0);
  // The wait lets the opening move run at the jump smoothness; later page turns glide. It applies
  // without a page too, or the view would keep the jump value.
  co_await EndOfFrame();
  snapscroll->smoothness = kGlideSmoothness;
}

void SelectManager::OnTapConfig() {
  PlaySE(SEConst::s_ok);
  configPanel->Show();
}

void SelectManager::onTapHome() { Start(LoadSceneAfterClick(Const::SCENE_TITLE)); }

void SelectManager::OnTapSceneCollection() {
  PlaySE(SEConst::s_ok);
  Start(LoadSceneAfterClick(Const::SCENE_ALBUM));
}

void SelectManager::OnTapItemLib() {
  PlaySE(SEConst::s_ok);
  Start(LoadSceneAfterClick(Const::SCENE_ITEMS));
}

}  // namespace nocturo
