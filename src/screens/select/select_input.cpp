/*
 * Gives the select screen's buttons their actions and tells the base swipe when to hold still.
 * SelectStageSwipe depends on SelectUIAction to learn whether the help is open, and on the shared
 * StageManager::isSelected.
 */
#include "screens/select/select_input.h"

#include "core/flow/stage_manager.h"
#include "screens/click.h"
#include "text/const.h"

namespace nocturo {

void SelectUIAction::Describe(Schema<SelectUIAction>& is) {
  is.Field("albumButtons", &SelectUIAction::albumButtons);
  is.Field("itemButtons", &SelectUIAction::itemButtons);
  is.Field("configButtons", &SelectUIAction::configButtons);
  is.Field("helpMenu", &SelectUIAction::helpMenu);
}

void SelectUIAction::OnEnable() {
  const Action openAlbum = WithClick([] { LoadScene(Const::SCENE_ALBUM); });
  const Action openHelp = WithClick([this] { helpMenu->Show(); });
  for (const Ref<Button>& button : albumButtons) WhileEnabled(button->onClick, openAlbum);
  for (const Ref<Button>& button : itemButtons) WhileEnabled(button->onClick, openHelp);
  for (const Ref<Button>& button : configButtons) WhileEnabled(button->onClick, openHelp);
}

void SelectStageSwipe::Describe(Schema<SelectStageSwipe>& is) {
  // Brings in the base's scrollRect, the view that the swipes turn.
  is.Base<PageSwipe>();
  is.Field("selectUI", &SelectStageSwipe::selectUI, Lookup::ByType);
  is.Field("howToPanel", &SelectStageSwipe::howToPanel);
}

// While this is true, PageSwipe::OnFrame disables the scroll view and OnSwipe ignores swipes. An
// open help panel only does the latter.
bool SelectStageSwipe::IsFrozen() const { return StageManager::isSelected; }

}  // namespace nocturo
