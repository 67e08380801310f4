#include "screens/select/select_input.h"

#include <algorithm>
#include <cmath>

#include "core/flow/stage_manager.h"
#include "screens/click.h"
#include "text/const.h"

namespace nocturo {
namespace {

int PagesTurnedBy(Vec2 delta) {
  if (std::abs(delta.x) <= std::abs(delta.y)) return 0;
  return delta.x < 0 ? 1 : -1;
}

}  // namespace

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
  is.Field("selectUI", &SelectStageSwipe::selectUI, Lookup::ByType);
  is.Field("howToPanel", &SelectStageSwipe::howToPanel);
  is.Field("scrollRect", &SelectStageSwipe::scrollRect, Lookup::ByType);
}

void SelectStageSwipe::OnEnable() {
  WhileEnabled(Swipes(), [this](const Swipe& swipe) { OnSwipe(swipe); });
}

void SelectStageSwipe::OnFrame() {
  pageBeforeSwipe = scrollRect->hIndex;
  // While a stage is starting, the view must not follow the finger either.
  scrollRect->SetEnabled(!StageManager::isSelected);
}

void SelectStageSwipe::OnSwipe(const Swipe& swipe) {
  if (StageManager::isSelected || selectUI->isActiveHelp() || howToPanel->IsShown()) return;
  scrollRect->ScrollTo(std::clamp(pageBeforeSwipe + PagesTurnedBy(swipe.delta), 0, scrollRect->hPageNum - 1), 0);
}

}  // namespace nocturo
