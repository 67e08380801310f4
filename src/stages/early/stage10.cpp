/*
 * Seats three figures on three chairs and judges the arrangement once, when the third is down. The
 * right one shows the key, and a wrong one gets the player caught. The statue can be picked up
 * only through the crane, since tapping it by hand starts a routine that ends in a game over. A
 * chair's name gives its index in the lists of seated pictures, and those lists are what the final
 * check reads.
 */
#include "engine/input/box_trigger.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The order of the chairs in each list of seated pictures.
enum ChairId { ChairID_R, ChairID_G, ChairID_Y, kChairCount };

// Any name other than the green and yellow ones counts as ChairID_R, so a further chair matching
// "obj_chair*" would need its own case here.
ChairId ChairIndex(const std::string& chairName) {
  if (chairName == "obj_chair_green") return ChairID_G;
  if (chairName == "obj_chair_yellow") return ChairID_Y;
  return ChairID_R;
}

// Receives the crane clip's event. The lift has its sound already, so the event adds none.
class EventAnim10 : public Component {
 public:
  static void Describe(Schema<EventAnim10>& is) { is.Handler("playSE", &EventAnim10::playSE); }

 private:
  void playSE() {}
};

// The boss, a colleague and a statue each belong on one chair. Only the crane can lift the statue.
class Stage10Action : public StageAction {
 public:
  Stage10Action() : StageAction({.stage = 10, .clearId = 8}) {}

  static void Describe(Schema<Stage10Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_boss", &Stage10Action::obj_boss);
    is.Field("obj_hira", &Stage10Action::obj_hira);
    is.Field("obj_crane", &Stage10Action::obj_crane);
    is.Field("obj_thinker", &Stage10Action::obj_thinker);
    is.Field("obj_crane2", &Stage10Action::obj_crane2);
    is.Field("anim_player1", &Stage10Action::anim_player1);
    is.Field("anim_player3", &Stage10Action::anim_player3);
    is.Field("anim_target", &Stage10Action::anim_target);
    is.Field("obj_boss_set", &Stage10Action::obj_boss_set);
    is.Field("obj_hira_set", &Stage10Action::obj_hira_set);
    is.Field("obj_thinker_set", &Stage10Action::obj_thinker_set);
    is.Field("target_thinker_flip", &Stage10Action::target_thinker_flip);
    is.Field("anim_wrong", &Stage10Action::anim_wrong);
    is.Handler("OnTapBoss", &Stage10Action::OnTapBoss);
    is.Handler("OnTapHira", &Stage10Action::OnTapHira);
    is.Handler("OnTapCrane", &Stage10Action::OnTapCrane);
    is.Handler("OnTapThinker", &Stage10Action::OnTapThinker);
  }

 private:
  void SetUp() override {
    ExitByKey();
    OnUse(Const::TAG_Crane, "obj_thinker", &Stage10Action::OnUseCrane);
    // The tag decides which list is used and the chair decides the index in it. Each list needs
    // three entries in ChairId order, because at() throws on a short one.
    OnUse(Const::TAG_Hira1, "obj_chair*", [this](const Drop& drop) { OnSetChair(drop, obj_hira_set); });
    OnUse(Const::TAG_Boss19, "obj_chair*", [this](const Drop& drop) { OnSetChair(drop, obj_boss_set); });
    OnUse(Const::TAG_Thinker, "obj_chair*", [this](const Drop& drop) { OnSetChair(drop, obj_thinker_set); });
  }

  void OnTapBoss() { PickUp(obj_boss, Const::TAG_Boss19); }
  void OnTapHira() { PickUp(obj_hira, Const::TAG_Hira1); }
  void OnTapCrane() { PickUp(obj_crane, Const::TAG_Crane); }
  void OnTapThinker() { Start(doAnim3()); }
  void OnUseCrane() { Start(doCrane()); }

  // The statue is picked up two seconds in, while obj_crane2 is still showing, and the crane
  // picture goes afterwards.
  Routine doCrane() {
    Spend(Const::TAG_Crane, SEConst::s_crane);
    obj_crane2->Show();
    co_await Seconds(2);
    PickUp(obj_thinker, Const::TAG_Thinker);
    obj_crane2->Hide();
  }

  // Switching off the chair's trigger keeps a second figure from being dropped on it, so a count
  // of three means three different chairs. The boss dropped on the green chair, for example, shows
  // obj_boss_set.at(1) and raises the count by one.
  void OnSetChair(const Drop& drop, const std::vector<Ref<Object>>& seatedOn) {
    drop.target.Require<BoxTrigger>().SetEnabled(false);
    Place(drop.tag, seatedOn.at(ChairIndex(drop.target.name)));
    if (++seatedCount == kChairCount) CheckObjects();
  }

  // The answer is the boss on ChairID_R, the statue on ChairID_G and the colleague on ChairID_Y.
  // With boss and statue exchanged, obj_boss_set.at(0) stays hidden and the check fails.
  void CheckObjects() {
    const Ref<Object> thinker = obj_thinker_set.at(ChairID_G);
    if (!obj_hira_set.at(ChairID_Y)->IsShown() || !obj_boss_set.at(ChairID_R)->IsShown() || !thinker->IsShown()) {
      anim_wrong->Show();
      return Caught(44, nullptr);
    }
    obj_key->Show();
    // The lambda copies thinker because the local is gone when it runs a second later. A
    // horizontal scale of -1 mirrors the statue.
    After(1, [this, thinker] {
      thinker->scale = {-1, 1};
      thinker->position = target_thinker_flip->position;
    });
  }

  // The player walks up to the statue, heaves at it and does his back in.
  Routine doAnim3() {
    Mask();
    anim_player1->Show();
    // The walk lasts 2 seconds and the loop below changes the picture at 0.5, 1 and 1.5 seconds.
    // Longer or extra steps would run on into doAnim3_after, which has by then swapped
    // anim_player1 away.
    MoveX(anim_player1, anim_target, 2).OnComplete([this] { Start(doAnim3_after()); });
    for (const char* step : {ConstImage::a03_player2, ConstImage::a03_player1, ConstImage::a03_player2}) {
      co_await Seconds(0.5f);
      SetCharaPicture(anim_player1, step);
    }
  }

  Routine doAnim3_after() {
    Swap(anim_player1, anim_player3);
    // Rounds 0, 2 and 4 show one pose and rounds 1 and 3 the other, 2.5 seconds in all before the
    // injured pose.
    for (int heave = 0; heave < 5; ++heave) {
      SetCharaPicture(anim_player3, heave % 2 == 0 ? ConstImage::a03_player3 : ConstImage::a03_player4);
      co_await Seconds(0.5f);
    }
    SetCharaPicture(anim_player3, ConstImage::a03_player5);
    PlaySE(SEConst::s_damage);
    GameOverAfter(2, 10);
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_hira;
  Ref<Object> obj_crane;
  Ref<Object> obj_thinker;
  Ref<Object> obj_crane2;
  Ref<Object> anim_player1;
  Ref<Object> anim_player3;
  Ref<Object> anim_target;
  std::vector<Ref<Object>> obj_boss_set;
  std::vector<Ref<Object>> obj_hira_set;
  std::vector<Ref<Object>> obj_thinker_set;
  Ref<Object> target_thinker_flip;
  Ref<Object> anim_wrong;
  int seatedCount = 0;
};

}  // namespace

void RegisterStage10(ComponentRegistry& registry) {
  registry.Add<Stage10Action>();
  registry.Add<EventAnim10>();
}

}  // namespace nocturo
