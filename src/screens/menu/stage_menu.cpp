/*
 * Wires the menu of a stage and writes the stage's caption. HeaderMenuAction and MenuAction
 * subscribe through WhileEnabled each time they are enabled, while MenuManager adds its handlers
 * once, in OnStart. Both menus pass retry and other stage on to the game over manager. The
 * captions read the shared StageManager::StageNumber.
 */
#include "screens/menu/stage_menu.h"

#include "core/flow/stage_manager.h"
#include "screens/click.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

// For stage 7 this gives the localized stage word followed by 7; a special stage gives SP and
// leaves the number out.
std::string StageCaption(bool isSpecial, const LanguageOrder& order) {
  return isSpecial ? "SP" : LocalizeUtil::StageWord(order) + std::to_string(StageManager::StageNumber);
}

}  // namespace

void HeaderMenuAction::Describe(Schema<HeaderMenuAction>& is) {
  is.Field("menuButton", &HeaderMenuAction::menuButton);
  is.Field("menuPanel", &HeaderMenuAction::menuPanel);
}

void HeaderMenuAction::OnEnable() {
  WhileEnabled(menuButton->onClick, [this] { menuPanel->Show(); });
}

void MenuAction::Describe(Schema<MenuAction>& is) {
  is.Field("closeButton", &MenuAction::closeButton);
  is.Field("retryButton", &MenuAction::retryButton);
  is.Field("otherButton", &MenuAction::otherButton);
  is.Field("hintButton", &MenuAction::hintButton);
  is.Field("menuPanel", &MenuAction::menuPanel);
  is.Field("stageNoText", &MenuAction::stageNoText);
  is.Field("gameoverManager", &MenuAction::gameoverManager, Lookup::ByType);
  is.Field("hintManager", &MenuAction::hintManager, Lookup::ByType);
}

std::string MenuAction::getSceneText() {
  // Here the scene's name decides, and a match anywhere in it counts; InMenuStageNumber decides by
  // the stage number instead.
  return StageCaption(ActiveSceneName().find(Const::SCENE_SP) != std::string::npos, kPanelOrder);
}

void MenuAction::OnEnable() {
  // The sound comes with the enabling, whatever caused it; HeaderMenuAction's handler plays none
  // itself.
  PlaySE(SEConst::s_ok);
  stageNoText->text = getSceneText();
  WhileEnabled(closeButton->onClick, WithClick([this] { menuPanel->Hide(); }));
  WhileEnabled(retryButton->onClick, WithClick([this] { gameoverManager->OnTapRetryStageFromMenu(); }));
  WhileEnabled(otherButton->onClick, WithClick([this] { gameoverManager->OnTapOtherStageFromMenu(); }));
  // Unlike the three above, this handler adds no click of its own.
  WhileEnabled(hintButton->onClick, [this] { hintManager->ShowPanel(); });
}

void InMenuStageNumber::OnEnable() {
  stageText->text = StageCaption(StageManager::StageNumber >= Const::STAGE_SP, kStageNumberOrder);
}

void MenuManager::Describe(Schema<MenuManager>& is) {
  is.Field("menuPanel", &MenuManager::menuPanel);
  is.Field("btnRetry", &MenuManager::btnRetry);
  is.Field("btnOther", &MenuManager::btnOther);
  is.Field("btnClose", &MenuManager::btnClose);
  is.Field("gameOverManager", &MenuManager::gameOverManager, Lookup::ByType);
}

void MenuManager::OnStart() {
  btnRetry->onClick.Add([this] { onTapRetry(); });
  btnOther->onClick.Add([this] { onTapOther(); });
  btnClose->onClick.Add([this] { onCloseMenu(); });
}

void MenuManager::onTapRetry() {
  onCloseMenu();
  gameOverManager->OnTapRetryStageFromMenu();
}

void MenuManager::onTapOther() {
  // SelectStageSwipe stays frozen while isSelected is set, so it is cleared before the game over
  // manager takes over.
  StageManager::isSelected = false;
  gameOverManager->OnTapOtherStageFromMenu();
}

}  // namespace nocturo
