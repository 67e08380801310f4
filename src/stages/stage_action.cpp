/*
 * Gives the stages their shared tools: a table of item drops, pickups and trades, pictures and
 * sounds, and the two ways a stage can end. On enabling, it listens for drops and then calls the
 * stage's SetUp, which fills the table. A drop runs the first row that fits. Reactions hold off
 * input with Mask and must either call Unmask or lead to an ending, and hasEnded lets only the
 * first ending through.
 */
#include "stages/stage_action.h"

#include <algorithm>

#include "core/effects/sprite_animation.h"
#include "core/flow/scene_fader.h"
#include "core/flow/stage_manager.h"
#include "core/items/action_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/tags.h"
#include "engine/animation/animator.h"
#include "engine/input/box_trigger.h"
#include "engine/ui/image.h"

namespace nocturo {
namespace {

constexpr int kCaughtByBoss = 1;
constexpr float kAlarmSeconds = 1;

void ShowPicture(Object& object, Picture picture) {
  Image& image = object.Require<Image>();
  // The picture goes in first because the native size is taken from it.
  image.picture = std::move(picture);
  image.SetNativeSize();
}

}  // namespace

void StageAction::Describe(Schema<StageAction>& is) {
  is.Field("_imageData", &StageAction::_imageData);
  is.Field("gameOverMask", &StageAction::gameOverMask, Lookup::ByType);
  is.Field("itemManager", &StageAction::itemManager, Lookup::ByType);
  is.Field("clearManager", &StageAction::clearManager, Lookup::ByType);
  is.Field("gameOverManager", &StageAction::gameOverManager, Lookup::ByType);
  is.Field("snapScroll", &StageAction::snapScroll, Lookup::ByType);
  // The only optional field here, which is why OnClear tests it before use.
  is.Field("departure", &StageAction::departure, Lookup::Optional);
  is.Handler("OnClear", &StageAction::OnClear);
}

void StageAction::OnCreate() {
  BgmManager::Ensure();
  StageManager::Ensure();
}

void StageAction::OnEnable() {
  if (PlaysStageMusic()) PlayStageMusic();
  RequireWithTag(Tags::kManager)
      .Require<ActionManager>()
      .AddAction([this](const std::string& /*self*/, const std::string& /*target*/, const std::string& tag,
                        const std::string& /*targetTag*/, Object& /*sourceObj*/, Object& targetObj) {
        ItemUseAction({tag, targetObj});
      });
  SetUp();
}

// Looks for the target at once, so a misspelt name or a missing collider stops the stage at set-up
// instead of leaving a drop that does nothing. The returned row lets the caller add a condition;
// without one the row always qualifies.
StageAction::DropRow& StageAction::AddDropRow(std::string tag, std::string target,
                                              std::function<void(const Drop&)> reaction) {
  const auto isTarget = [&](Object& object) { return MatchesPattern(object.name, target) && object.Get<BoxTrigger>(); };
  if (!Owner().Parent()->Search(isTarget)) {
    throw ContentError("scene \"" + ActiveSceneName() + "\": no object \"" + target + "\" has a collider");
  }
  return dropTable.emplace_back(DropRow{std::move(tag), std::move(target), std::move(reaction), {}});
}

void StageAction::ItemUseAction(const Drop& drop) {
  // A drag that was under way when a reaction began must not start a second one.
  if (gameOverMask->IsBlocking() || itemManager->IsPopupShown() || hasEnded) return;
  // Rows are tried in the order they were added. One whose condition fails is passed over and a
  // later one may still fit; if none does, nothing happens and the item is kept.
  const auto row = std::ranges::find_if(dropTable, [&](const DropRow& each) {
    return MatchesPattern(drop.tag, each.tag) && MatchesPattern(drop.target.name, each.target) &&
           (!each.condition || each.condition());
  });
  if (row != dropTable.end()) row->reaction(drop);
}

void StageAction::ExitByKey() {
  obj_door->Require<DoorAction>().AddClearAction([this] { OnClear(); });
  OnUse(Const::TAG_Key, "obj_door", [this](const Drop& drop) {
    DoorAction& door = drop.target.Require<DoorAction>();
    // The reaction is handed over before OnUseItem so that the door already has it when the key is
    // tried.
    door.OnUseKeyAction = [this] { OnUseKey(); };
    door.OnUseItem();
  });
}

// Unmasks straight away, because the stage is cleared by the door's own clear action and not here.
void StageAction::OnUseKey() {
  Spend(Const::TAG_Key, SEConst::s_door_open);
  Unmask();
}

void StageAction::AddOpenAction(const Object& gimmick, Action reaction) {
  if (auto* locker = gimmick.Get<LockerAction>()) {
    locker->AddOpenAction(std::move(reaction));
  } else if (auto* window = gimmick.Get<WindowAction>()) {
    window->AddOpenAction(std::move(reaction));
  } else {
    // The last kind is required, not just looked up, so an object that is none of the three is
    // treated as an error.
    gimmick.Require<UnlockedDoorAction>().AddOpenAction(std::move(reaction));
  }
}

void StageAction::PutIn(Ref<Object> container, Ref<Object> thing, const std::string& tag) {
  if (auto* cupboard = container->Get<Container>()) {
    cupboard->SetItem(thing, tag);
    // PickUp runs this later to mark the container as emptied. The capture copies the tag, since
    // the parameter is only a reference to the caller's string.
    stowed.push_back({thing, [=] { cupboard->SetItemStateTaken(tag); }});
  } else {
    auto* freezer = &container->Require<FreezerAction>();
    freezer->SetItemDown(thing, tag);
    stowed.push_back({thing, [=] { freezer->SetItemStateTakenDown(tag); }});
  }
}

void StageAction::PickUp(Ref<Object> thing, const std::string& tag) {
  thing->Hide();
  // Things that were never put in a container are simply not found here, and are hidden and gained
  // all the same.
  const auto inside = std::ranges::find(stowed, thing, &Stowed::thing);
  if (inside != stowed.end()) inside->markTaken();
  Gain(tag);
}

void StageAction::Gain(const std::string& tag) {
  Mask();
  PlaySE(SEConst::s_get);
  ShowPopup(tag);
}

void StageAction::ShowPopup(const std::string& tag) {
  itemManager->OnTappedItem(tag);
  // The tag must have an entry in TagToImageDic.
  itemManager->getItemPopup(Const::TagToImageDic.at(tag));
}

// Gives the item with no mask, sound or popup, unlike Gain.
void StageAction::Carry(const std::string& tag) {
  itemManager->OnTappedItem(tag);
  itemManager->getItemNonPop(tag);
}

bool StageAction::Combine(const std::vector<std::string>& parts, const std::string& whole) {
  // All parts are checked before any is deleted, so holding one of two returns false and costs
  // nothing.
  if (!std::ranges::all_of(parts, [this](const std::string& part) { return Holds(part); })) return false;
  for (const std::string& part : parts) itemManager->deleteItem(part);
  Gain(whole);
  return true;
}

// Leaves the mask on, so the caller decides when play resumes. A null sound means silence.
void StageAction::Spend(const std::string& tag, const char* sound) {
  Mask();
  if (sound) PlaySE(sound);
  itemManager->deleteItem(tag);
}

// The complete form of Spend for reactions that end at once: it lifts the mask itself. Only the
// replaced object may be left out.
void StageAction::Place(const std::string& tag, Ref<Object> placed, Ref<Object> replaced, const char* sound) {
  Spend(tag, sound);
  if (replaced) replaced->Hide();
  placed->Show();
  Unmask();
}

void StageAction::Caught(int gameOverId, const char* sound) {
  Mask();
  if (sound) PlaySE(sound);
  GameOverAfter(kAlarmSeconds, gameOverId);
}

void StageAction::CaughtByBoss(Ref<Object> boss, const std::string& picture) {
  SetCharaPicture(boss, picture);
  Caught(kCaughtByBoss);
}

void StageAction::Trap(int gameOverId, float alarmDelay, Ref<Object> lurker) {
  if (lurker) lurker->Show();
  PlaySEAfter(alarmDelay, SEConst::s_ex);
  // The null sound keeps Caught quiet, as the alarm is already on its way. With a delay of 0.2 s
  // it is heard 0.8 s before the game over.
  Caught(gameOverId, nullptr);
}

void StageAction::GameOver(int id) {
  // Timers may still be running when a stage ends. The exchange sets the flag and tests its old
  // value, so a later GameOver or Clear does nothing.
  if (!std::exchange(hasEnded, true)) gameOverManager->doGameOver(id);
}

void StageAction::GameOverAfter(float seconds, int id) {
  After(seconds, [this, id] { GameOver(id); });
}

void StageAction::OnClear() {
  if (departure) departure->Show();
  // The ending is not settled until the delay runs out, so a game over that falls due sooner still
  // wins.
  After(exit.delay, &StageAction::Clear);
}

void StageAction::Clear() {
  if (!std::exchange(hasEnded, true)) clearManager->doClear(exit.clearId, exit.stage);
}

// The mask turns black before the scroll moves, so the jump happens out of sight. Smoothness is
// set only after that frame has ended, and the fade starts a second later.
Routine StageAction::EntryFade(Curtain curtain) {
  Mask();
  gameOverMask->Owner().Require<Image>().color = kBlack;
  snapScroll->ScrollTo(1, 0);
  co_await EndOfFrame();
  snapScroll->smoothness = 10;
  co_await Seconds(1);
  SceneFader::Instance()->FadeIn(gameOverMask->Owner(), 1, curtain == Curtain::SwitchOff);
}

void StageAction::HandOver(const std::string& scene) {
  // The fader needs its target before the fade to the next scene begins.
  SceneFader::Instance()->setFadeTarget(gameOverMask->Owner());
  SceneFader::Instance()->FadeOutToScene(scene, 2, false);
}

void StageAction::PlaySEAfter(float seconds, const char* sound) { Start(SoundControl::playDelayedSE(sound, seconds)); }

void StageAction::StopSE() { SoundControl::Instance().StopSE(); }

void StageAction::PlayStageMusic() { BgmManager::Instance()->Play(SEConst::BGM_Main_title, true); }

void StageAction::Swap(Ref<Object> hidden, Ref<Object> shown) {
  hidden->Hide();
  shown->Show();
}

void StageAction::SetCharaPicture(Ref<Object> object, const std::string& name) const {
  ShowPicture(*object, _imageData->GetCharaSprite(name));
}

void StageAction::SetObjectPicture(Ref<Object> object, const std::string& name) const {
  ShowPicture(*object, _imageData->GetObjectSprite(name));
}

// Changes only whether the image takes taps; it stays visible.
void StageAction::SetTappable(Ref<Object> object, bool tappable) { object->Require<Image>().hit = tappable; }

// Enabling the Animator starts the clip. Nothing is returned to wait on, so callers time what
// follows in seconds.
void StageAction::PlayClip(Ref<Object> object) { object->Require<Animator>().SetEnabled(true); }

void StageAction::PlayFrames(Ref<Object> object) {
  object->Show();
  Start(object->Require<SpriteAnimation>().StartAnimation());
}

}  // namespace nocturo
