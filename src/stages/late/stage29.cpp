/*
 * Lets the player put four dolls on four places and checks their order when the button is pushed.
 * A drop goes through PlaceDoll, which records the doll's type for that place and shows its
 * picture there; ReTapDoll uses the record to hand the same doll back. The button freezes the
 * dolls, lights the lamp and starts one of two routines, which open the same locker on either the
 * key or the boss. The table kDolls ties type, tag and picture together for all of these steps.
 */
#include <algorithm>
#include <array>

#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kWrongOrder = 38;
constexpr int kWatchedWindow = 39;
constexpr float kPlacementLockSeconds = 0.7f;

// The doll parlour: the four dolls, lined up as in their portrait, make the button open the locker on the key.
class Stage29Action : public StageAction {
 public:
  enum class DollType { Dia, Clover, Heart, Spade };

  Stage29Action() : StageAction({.stage = 29, .clearId = 25}) {}

  static void Describe(Schema<Stage29Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_window", &Stage29Action::obj_window);
    is.Field("obj_locker", &Stage29Action::obj_locker);
    is.Field("obj_doll_clover", &Stage29Action::obj_doll_clover);
    is.Field("obj_doll_dia", &Stage29Action::obj_doll_dia);
    is.Field("obj_doll_heart", &Stage29Action::obj_doll_heart);
    is.Field("obj_doll_spade", &Stage29Action::obj_doll_spade);
    is.Field("obj_flask", &Stage29Action::obj_flask);
    is.Field("obj_boss", &Stage29Action::obj_boss);
    is.Field("set_dolls", &Stage29Action::set_dolls);
    is.Field("peeker", &Stage29Action::peeker);
    is.Field("ani_lamp", &Stage29Action::ani_lamp);
    is.Handler("OnTapDollClover", &Stage29Action::OnTapDollClover);
    is.Handler("OnTapDollDia", &Stage29Action::OnTapDollDia);
    is.Handler("OnTapDollHeart", &Stage29Action::OnTapDollHeart);
    is.Handler("OnTapDollSpade", &Stage29Action::OnTapDollSpade);
    is.Handler("OnTapFlask", &Stage29Action::OnTapFlask);
    is.Handler("ReTapDoll", &Stage29Action::ReTapDoll);
    is.Handler("OnPushButton", &Stage29Action::OnPushButton);
    is.Handler("OnUseDoll1", &Stage29Action::OnUseDoll1);
    is.Handler("OnUseDoll2", &Stage29Action::OnUseDoll2);
    is.Handler("OnUseDoll3", &Stage29Action::OnUseDoll3);
    is.Handler("OnUseDoll4", &Stage29Action::OnUseDoll4);
    is.Handler("resetUsingDoll", &Stage29Action::resetUsingDoll);
    is.Handler("OnWindowAct", &Stage29Action::OnWindowAct);
  }

 private:
  struct Doll {
    DollType type;
    const char* tag;
    const char* picture;
  };

  static constexpr std::array<Doll, 4> kDolls{{
      {DollType::Dia, Const::TAG_DollDia, ConstImage::m_doll_dia},
      {DollType::Clover, Const::TAG_DollClover, ConstImage::m_doll_clover},
      {DollType::Heart, Const::TAG_DollHeart, ConstImage::m_doll_heart},
      {DollType::Spade, Const::TAG_DollSpade, ConstImage::m_doll_spade},
  }};
  // Index is place, so place 0 wants Dia and place 3 wants Spade. The length must equal that of
  // placedTypes, or the comparison in checkDoll will not compile.
  static constexpr std::array kRightOrder{DollType::Dia, DollType::Clover, DollType::Heart, DollType::Spade};

  void SetUp() override {
    ExitByKey();
    OnOpen(obj_window, &Stage29Action::OnWindowAct);
    // One pattern takes all four dolls, so the tag of the drop has to be passed on to tell which
    // doll it was. Area names count from 1, places from 0: dollarea1 is place 0.
    OnUse("item/doll*", "dollarea1", [this](const Drop& drop) { OnUseDoll1(drop.tag); });
    OnUse("item/doll*", "dollarea2", [this](const Drop& drop) { OnUseDoll2(drop.tag); });
    OnUse("item/doll*", "dollarea3", [this](const Drop& drop) { OnUseDoll3(drop.tag); });
    OnUse("item/doll*", "dollarea4", [this](const Drop& drop) { OnUseDoll4(drop.tag); });
  }

  void OnTapDollClover() { PickUp(obj_doll_clover, Const::TAG_DollClover); }
  void OnTapDollDia() { PickUp(obj_doll_dia, Const::TAG_DollDia); }
  void OnTapDollHeart() { PickUp(obj_doll_heart, Const::TAG_DollHeart); }
  void OnTapDollSpade() { PickUp(obj_doll_spade, Const::TAG_DollSpade); }
  void OnTapFlask() { PickUp(obj_flask, Const::TAG_Flask); }

  void OnWindowAct() {
    peeker->Hide();
    Trap(kWatchedWindow, 0.2f);
  }

  void OnUseDoll1(const std::string& tag) { PlaceDoll(0, tag); }
  void OnUseDoll2(const std::string& tag) { PlaceDoll(1, tag); }
  void OnUseDoll3(const std::string& tag) { PlaceDoll(2, tag); }
  void OnUseDoll4(const std::string& tag) { PlaceDoll(3, tag); }
  void resetUsingDoll() { isUsingDoll = false; }

  void PlaceDoll(int place, const std::string& tag) {
    // The projected tags are C strings compared with a std::string, so the match is by content,
    // not by pointer.
    const auto doll = std::ranges::find(kDolls, tag, &Doll::tag);
    // A drop is refused while an earlier one is still settling, when the place already shows a
    // doll, or when the tag has no row in kDolls. The last test must stay ahead of the uses of
    // doll below, since end() may not be dereferenced.
    if (isUsingDoll || set_dolls.at(place)->IsShown() || doll == kDolls.end()) return;
    isUsingDoll = true;
    placedTypes.at(place) = doll->type;
    SetObjectPicture(set_dolls.at(place), doll->picture);
    Place(tag, set_dolls.at(place));
    // Frees the lock 0.7 seconds after a successful drop. Refused drops return before this point
    // and so do not extend it.
    After(kPlacementLockSeconds, &Stage29Action::resetUsingDoll);
  }

  void ReTapDoll(int id) {
    // Once the button has been accepted the dolls stay where they are, even in the second before
    // the locker opens.
    if (isLockerOpen) return;
    set_dolls.at(id)->Hide();
    PlaySE(SEConst::s_get);
    reGetDoll(placedTypes.at(id));
  }

  // The result of find is used without a check, which holds as long as every DollType has a row in
  // kDolls. A new type needs its row first.
  void reGetDoll(DollType type) { Carry(std::ranges::find(kDolls, type, &Doll::type)->tag); }

  void OnPushButton() { checkDoll(); }

  void checkDoll() {
    // With no doll on show the button does nothing. One doll is enough to get past this line.
    if (std::ranges::none_of(set_dolls, [](Ref<Object> doll) { return doll->IsShown(); })) return;
    Mask();
    isLockerOpen = true;
    ani_lamp->Show();
    // Compares place by place: Clover, Dia, Heart, Spade already differs at place 0 and loses. The
    // conditional creates just the routine it picks.
    Start(placedTypes == kRightOrder ? doOkDoll() : doNgDoll());
  }

  Routine doOkDoll() {
    co_await Seconds(1);
    OpenLockerOn(obj_key);
    PlaySEAfter(0.5f, SEConst::s_seikai);
    Unmask();
  }

  Routine doNgDoll() {
    co_await Seconds(1);
    OpenLockerOn(obj_boss);
    PlaySEAfter(0.5f, SEConst::s_hazure);
    Trap(kWrongOrder, 0.1f);
  }

  // Relies on checkDoll having shown the lamp, which is swapped here for the key or the boss.
  void OpenLockerOn(Ref<Object> contents) {
    PlaySE(SEConst::s_locker);
    SetObjectPicture(obj_locker, ConstImage::m198_locker4);
    Swap(ani_lamp, contents);
  }

  Ref<Object> obj_window, peeker, obj_locker, obj_flask, obj_boss, ani_lamp;
  Ref<Object> obj_doll_clover, obj_doll_dia, obj_doll_heart, obj_doll_spade;
  std::vector<Ref<Object>> set_dolls;
  // The doll last put on each place. A place remembers it after the doll has been taken back.
  std::array<DollType, 4> placedTypes{};
  bool isUsingDoll = false;
  bool isLockerOpen = false;
};

}  // namespace

void RegisterStage29(ComponentRegistry& registry) { registry.Add<Stage29Action>(); }

}  // namespace nocturo
