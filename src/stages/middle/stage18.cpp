/*
 * Runs a puzzle with two platforms that each take any of three trains, and judges them only when
 * both are full. A drop records whether the train is the right one, shows it in place and then
 * calls checkTrain, which either starts the long clip that ends with the key or leads to a game
 * over. A filled platform accepts nothing more, so a wrong choice stands. A second component
 * answers the clip's events with sounds and seven separate explosions.
 */
#include <map>

#include "core/effects/sprite_animation.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The drop rows accept any tag that matches item/train*, so each such item needs an entry here; at
// throws for a tag that has none. The map is built once, on the first call.
const char* TrainPicture(const std::string& tag) {
  static const std::map<std::string, const char*> pictures{
      {Const::TAG_TrainOrange, ConstImage::m_train_orange},
      {Const::TAG_TrainOrangeGreen, ConstImage::m_train_orangegreen},
      {Const::TAG_TrainYellow, ConstImage::m_train_yellow},
  };
  return pictures.at(tag);
}

// The toy railway: with the right train at each platform, two wagons of fireworks meet where the boss stands.
class Stage18Action : public StageAction {
 public:
  Stage18Action() : StageAction({.stage = 18, .clearId = 14}) {}

  static void Describe(Schema<Stage18Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_locker1", &Stage18Action::obj_locker1);
    is.Field("obj_locker2", &Stage18Action::obj_locker2);
    is.Field("obj_box1", &Stage18Action::obj_box1);
    is.Field("obj_box2", &Stage18Action::obj_box2);
    is.Field("obj_otu", &Stage18Action::obj_otu);
    is.Field("obj_train_orange_green", &Stage18Action::obj_train_orange_green);
    is.Field("obj_train_yellow", &Stage18Action::obj_train_yellow);
    is.Field("obj_train_orange", &Stage18Action::obj_train_orange);
    is.Field("obj_boss", &Stage18Action::obj_boss);
    is.Field("obj_bossNG", &Stage18Action::obj_bossNG);
    is.Field("obj_bom1", &Stage18Action::obj_bom1);
    is.Field("obj_bom2", &Stage18Action::obj_bom2);
    is.Field("obj_train1", &Stage18Action::obj_train1);
    is.Field("obj_train2", &Stage18Action::obj_train2);
    is.Field("obj_train_set_left", &Stage18Action::obj_train_set_left);
    is.Field("obj_train_set_right", &Stage18Action::obj_train_set_right);
    is.Field("obj_anim", &Stage18Action::obj_anim);
    is.Field("anim_ready", &Stage18Action::anim_ready);
    is.Field("anim_tantrum", &Stage18Action::anim_tantrum);
    is.Handler("OnTapTrainOranGreen", &Stage18Action::OnTapTrainOranGreen);
    is.Handler("OnTapTrainYellow", &Stage18Action::OnTapTrainYellow);
    is.Handler("OnTapTrainOrange", &Stage18Action::OnTapTrainOrange);
    is.Handler("OnTapBoss", &Stage18Action::OnTapBoss);
    is.Handler("OnOpenLockerAction", &Stage18Action::OnOpenLockerAction);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker1, obj_train_orange_green, Const::TAG_TrainOrangeGreen);
    PutIn(obj_locker2, obj_otu);
    OnOpen(obj_locker2, &Stage18Action::OnOpenLockerAction);
    ExitByKey();
    // The wildcard lets wrong trains in as well, because placing one is part of the puzzle. The
    // condition makes the shown train itself the mark of a full platform, so a second drop there
    // is ignored and the item is kept.
    OnUse("item/train*", "train_setarea_left", &Stage18Action::OnUseTrainLeft).When([this] {
      return !obj_train_set_left->IsShown();
    });
    OnUse("item/train*", "train_setarea_right", &Stage18Action::OnUseTrainRight).When([this] {
      return !obj_train_set_right->IsShown();
    });
  }

  void OnOpenLockerAction() { Trap(kCaughtByColleague, 0.2f); }
  void OnTapTrainOranGreen() { PickUp(obj_train_orange_green, Const::TAG_TrainOrangeGreen); }
  void OnTapTrainYellow() { PickUp(obj_train_yellow, Const::TAG_TrainYellow); }
  void OnTapTrainOrange() { PickUp(obj_train_orange, Const::TAG_TrainOrange); }

  void OnTapBoss() {
    Swap(obj_boss, obj_bossNG);
    Caught(kCaughtByBoss);
  }

  void OnUseTrainLeft(const Drop& drop) {
    // Must be set before PlaceTrain, which ends by calling checkTrain. Orange on the left and
    // orange-green on the right make both flags true; yellow on either side, or the two swapped,
    // leaves at least one false.
    setTrainLeftState = drop.tag == Const::TAG_TrainOrange;
    PlaceTrain(drop.tag, obj_train_set_left);
  }

  void OnUseTrainRight(const Drop& drop) {
    setTrainRightState = drop.tag == Const::TAG_TrainOrangeGreen;
    PlaceTrain(drop.tag, obj_train_set_right);
  }

  void PlaceTrain(const std::string& tag, Ref<Object> place) {
    // The picture is set while the place is still hidden, so the train does not show up with an
    // old one.
    SetObjectPicture(place, TrainPicture(tag));
    Place(tag, place);
    checkTrain();
  }

  void checkTrain() {
    // After the first train this returns and play goes on. Visibility is tested before the flags
    // because a false flag may mean an empty platform as well as a wrong train.
    if (!obj_train_set_left->IsShown() || !obj_train_set_right->IsShown()) return;
    // Place has just lifted the mask, so it is set again for the ending. On the losing path it
    // stays on.
    Mask();
    if (setTrainLeftState && setTrainRightState) {
      Start(doAnim());
    } else {
      PlayClip(anim_tantrum);
      GameOverAfter(1, 19);
    }
  }

  // Keeps input masked for about 5.8 s: one second of getting ready, then 4.8 s for the railway
  // clip.
  Routine doAnim() {
    PlayClip(anim_ready);
    co_await Seconds(1);
    // The standing trains, wagons and boss are cleared away in the same step that starts the clip.
    for (const auto& standing : {obj_train1, obj_train2, obj_train_set_left, obj_train_set_right, obj_boss}) {
      standing->Hide();
    }
    Swap(obj_bom1, obj_bom2);
    PlayClip(obj_anim);
    co_await Seconds(4.8f);
    // The key comes before Unmask, so it is there as soon as taps count again.
    DropKey();
    Unmask();
  }

  Ref<Object> obj_locker1, obj_locker2, obj_otu;
  Ref<Object> obj_box1, obj_box2;
  Ref<Object> obj_train_orange_green, obj_train_yellow, obj_train_orange;
  Ref<Object> obj_boss, obj_bossNG;
  Ref<Object> obj_bom1, obj_bom2;      // the client's child: waiting, cheering
  Ref<Object> obj_train1, obj_train2;  // the wagons
  Ref<Object> obj_train_set_left, obj_train_set_right;
  Ref<Object> obj_anim, anim_ready, anim_tantrum;
  bool setTrainLeftState = false;  // the place holds the train that belongs there
  bool setTrainRightState = false;
};

// Receives the railway clip's events.
class ST18AnimEvent : public Component {
 public:
  static void Describe(Schema<ST18AnimEvent>& is) {
    is.Field("bombs", &ST18AnimEvent::bombs);
    is.Handler("SEEvent1", &ST18AnimEvent::SEEvent1);
    is.Handler("SEEvent2", &ST18AnimEvent::SEEvent2);
    // The handlers take no argument, so the number is built into each one as a template argument.
    // The names are what the clip's events refer to and must stay in step with it.
    is.Handler("Bomb1", &ST18AnimEvent::Bomb<1>);
    is.Handler("Bomb2", &ST18AnimEvent::Bomb<2>);
    is.Handler("Bomb3", &ST18AnimEvent::Bomb<3>);
    is.Handler("Bomb4", &ST18AnimEvent::Bomb<4>);
    is.Handler("Bomb5", &ST18AnimEvent::Bomb<5>);
    is.Handler("Bomb6", &ST18AnimEvent::Bomb<6>);
    is.Handler("Bomb7", &ST18AnimEvent::Bomb<7>);
  }

  void Validate() const override {
    // Bomb<7> reads bombs[6] with no check of its own, so a shorter list has to be refused here.
    // Further entries are accepted but not used.
    if (bombs.size() < 7) throw ContentError("ST18AnimEvent needs seven bombs");
  }

 private:
  void SEEvent1() { PlaySE(SEConst::s_train); }
  void SEEvent2() { PlaySE(SEConst::s_boss); }

  template <int Number>
  void Bomb() {
    // Events count from 1 and the list from 0, so Bomb1 plays bombs[0].
    SpriteAnimation& bomb = *bombs[Number - 1];
    // The owner is shown before its frames start. Each explosion runs as its own routine, so a
    // later one need not wait for it to finish.
    bomb.Owner().Show();
    PlaySE(SEConst::s_bom);
    Start(bomb.StartAnimation());
  }

  std::vector<Ref<SpriteAnimation>> bombs;
};

}  // namespace

void RegisterStage18(ComponentRegistry& registry) {
  registry.Add<Stage18Action>();
  registry.Add<ST18AnimEvent>();
}

}  // namespace nocturo
