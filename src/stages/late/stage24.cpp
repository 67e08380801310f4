/*
 * Runs a chain of trades in which an item dropped in the right place yields the next, until the
 * key can be taken unnoticed. Straw and milk go through Trade, and lavender starts doCleaner,
 * which sets isSleep after its waits. OnTapKey reads that flag; reaching for the key too early
 * ends in Caught, as do the drops of TAG_Kama on obj_hatake and of milk on obj_usi.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// Straw buys milk, milk buys lavender, and lavender in the air cleaner puts the meeting round the key to sleep.
class Stage24Action : public StageAction {
 public:
  Stage24Action() : StageAction({.stage = 24, .clearId = 20}) {}

  static void Describe(Schema<Stage24Action>& is) {
    is.Base<StageAction>();
    // HasKeyAndDoor is not called here: these two inherited fields are bound one by one, and the
    // key's tap goes to OnTapKey below.
    is.Field("obj_key", &Stage24Action::obj_key);
    is.Field("obj_door", &Stage24Action::obj_door);
    is.Field("obj_locker", &Stage24Action::obj_locker);
    is.Field("obj_kama", &Stage24Action::obj_kama);
    is.Field("obj_wara", &Stage24Action::obj_wara);
    is.Field("obj_wara_set", &Stage24Action::obj_wara_set);
    is.Field("obj_milk_set", &Stage24Action::obj_milk_set);
    is.Field("obj_usi_doting", &Stage24Action::obj_usi_doting);
    is.Field("obj_aircleaner", &Stage24Action::obj_aircleaner);
    is.Field("obj_aircleaner2", &Stage24Action::obj_aircleaner2);
    is.Field("obj_lavender_set", &Stage24Action::obj_lavender_set);
    is.Field("obj_kaigi", &Stage24Action::obj_kaigi);
    is.Field("obj_goro", &Stage24Action::obj_goro);
    is.Handler("OnTapWara", &Stage24Action::OnTapWara);
    is.Handler("OnTapKama", &Stage24Action::OnTapKama);
    is.Handler("OnTapKey", &Stage24Action::OnTapKey);
  }

 private:
  void SetUp() override {
    ExitByKey();
    PutIn(obj_locker, obj_kama, Const::TAG_Kama);
    OnUse(Const::TAG_Kama, "obj_hatake", &Stage24Action::OnUseKama);
    OnUse(Const::TAG_Wara, "obj_usi", &Stage24Action::OnUseWara);
    // Milk has two targets, and the item is spent on either: obj_usi loses, obj_goro moves the
    // chain on.
    OnUse(Const::TAG_Milk, "obj_usi", &Stage24Action::OnUseMilkUsi);
    OnUse(Const::TAG_Milk, "obj_goro", &Stage24Action::OnUseMilkGoro);
    OnUse(Const::TAG_Lavender, "obj_aircleaner", &Stage24Action::OnUseLavender);
  }

  void OnTapWara() { PickUp(obj_wara, Const::TAG_Wara); }
  void OnTapKama() { PickUp(obj_kama, Const::TAG_Kama); }

  void OnTapKey() {
    // PickUp returns nothing, so the return is just an early exit that skips the loss below.
    if (isSleep) return PickUp(obj_key, Const::TAG_Key);
    SetObjectPicture(obj_kaigi, ConstImage::m160_kaigi2);
    Caught(26);
  }

  void OnUseKama() {
    // The one drop bound for TAG_Kama, and it loses; no trade asks for this item.
    Spend(Const::TAG_Kama);
    SetCharaPicture(obj_goro, ConstImage::c137_goro2);
    Caught(28);
  }

  void OnUseMilkUsi(const Drop& drop) {
    Spend(Const::TAG_Milk);
    // The object to hide is taken from the drop, as this class has no field for obj_usi.
    Swap(&drop.target, obj_usi_doting);
    Caught(27, SEConst::s_pon);
  }

  void OnUseWara() { Trade(Const::TAG_Wara, obj_wara_set, Const::TAG_Milk); }
  void OnUseMilkGoro() { Trade(Const::TAG_Milk, obj_milk_set, Const::TAG_Lavender); }
  void OnUseLavender() { Start(doCleaner()); }

  // Needs no check on the order of the trades, because each one asks for what the one before
  // handed out: TAG_Wara gives TAG_Milk, and TAG_Milk gives TAG_Lavender.
  void Trade(const std::string& given, Ref<Object> placed, const std::string& received) {
    Spend(given, SEConst::s_put);
    placed->Show();
    ShowPopup(received);
  }

  Routine doCleaner() {
    Spend(Const::TAG_Lavender, SEConst::s_put);
    obj_lavender_set->Show();
    co_await Seconds(1);
    PlaySE(SEConst::s_mokumoku);
    Swap(obj_aircleaner, obj_aircleaner2);
    co_await Seconds(1);
    PlaySE(SEConst::s_ibiki);
    SetObjectPicture(obj_kaigi, ConstImage::m161_kaigi3);
    // Set in the same step as the sleeping picture, 1 + 1 = 2 seconds after the drop. Set any
    // earlier, it would let the key be taken while the meeting still looks awake.
    isSleep = true;
    Unmask();
  }

  Ref<Object> obj_locker, obj_kama;
  Ref<Object> obj_wara, obj_wara_set;
  Ref<Object> obj_milk_set, obj_usi_doting;
  Ref<Object> obj_aircleaner, obj_aircleaner2, obj_lavender_set;
  Ref<Object> obj_kaigi;
  Ref<Object> obj_goro;
  // Not reset in this class, so once the meeting sleeps the key stays free to take.
  bool isSleep = false;
};

}  // namespace

void RegisterStage24(ComponentRegistry& registry) { registry.Add<Stage24Action>(); }

}  // namespace nocturo
