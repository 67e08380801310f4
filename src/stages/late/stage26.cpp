/*
 * Turns a drop on any of the flowerpots into an index and uses it for all that happens there. The
 * flask on a tuft of hair grows a mini boss and beer on him makes him big, and both go through
 * Pour before their own steps. The index also decides the ending: one spot hands control back, the
 * others lead to a game over. The vectors run in parallel, so the scene must list the same pot at
 * the same place in each.
 */
#include <algorithm>

#include "stages/stage_action.h"

namespace nocturo {
namespace {

// These are indices into the vectors below, so they hold only as long as the scene keeps its order
// of pots.
constexpr std::size_t kAngryDrunk = 0;
constexpr std::size_t kMerryDrunk = 1;
constexpr int kFlickers = 3;

// A name that none of the things has counts as the first.
std::size_t SpotOf(const std::vector<Ref<Object>>& things, const std::string& name) {
  const auto thing = std::ranges::find_if(things, [&](Ref<Object> each) { return each->name == name; });
  // The distance from begin() is the index, so a match on the third element gives 2. Without the
  // test for end(), an unknown name would give size(), one past the last valid index.
  return thing == things.end() ? 0 : thing - things.begin();
}

// The flask grows a mini boss from each tuft of hair, and beer makes him huge. Only the merry one fetches the key.
class Stage26Action : public StageAction {
 public:
  Stage26Action() : StageAction({.stage = 26, .clearId = 22}) {}

  static void Describe(Schema<Stage26Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_locker", &Stage26Action::obj_locker);
    is.Field("obj_flask", &Stage26Action::obj_flask);
    is.Field("obj_beer", &Stage26Action::obj_beer);
    is.Field("obj_hair", &Stage26Action::obj_hair);
    is.Field("obj_miniBoss", &Stage26Action::obj_miniBoss);
    is.Field("target_miniBoss", &Stage26Action::target_miniBoss);
    is.Field("obj_miniBossAfter", &Stage26Action::obj_miniBossAfter);
    is.Field("flask_set", &Stage26Action::flask_set);
    is.Field("beer_set", &Stage26Action::beer_set);
    is.Handler("OnTapFlask", &Stage26Action::OnTapFlask);
    is.Handler("OnTapBeer", &Stage26Action::OnTapBeer);
    is.Handler("OnUseFlask", &Stage26Action::OnUseFlask);
    is.Handler("OnUseBeer", &Stage26Action::OnUseBeer);
  }

 private:
  void SetUp() override {
    ExitByKey();
    PutIn(obj_locker, obj_beer, Const::TAG_Beer);
    // The star lets one binding serve all the tufts, and the lambda passes on just the name, from
    // which SpotOf finds the index.
    OnUse(Const::TAG_Flask, "obj_hair*", [this](const Drop& drop) { OnUseFlask(drop.target.name); });
    OnUse(Const::TAG_Beer, "obj_miniboss*", [this](const Drop& drop) { OnUseBeer(drop.target.name); });
  }

  void OnTapFlask() { PickUp(obj_flask, Const::TAG_Flask); }
  void OnTapBeer() { PickUp(obj_beer, Const::TAG_Beer); }

  void OnUseFlask(const std::string& target) { Start(showMiniBoss(SpotOf(obj_hair, target))); }
  void OnUseBeer(const std::string& target) { Start(showBoss(SpotOf(obj_miniBoss, target))); }

  // The tag is taken by value, so the coroutine keeps its own copy across the waits. Tilting and
  // holding last 0.5 + 2 = 2.5 seconds, and the callers await them, so nothing grows before the
  // vessel is hidden again.
  Routine Pour(std::string tag, Ref<Object> vessel) {
    Spend(tag);
    vessel->Show();
    PlaySEAfter(0.2f, SEConst::s_water_drop);
    co_await Rotate(vessel, -60, 0.5f);
    co_await Seconds(2);
    vessel->Hide();
  }

  Routine showMiniBoss(std::size_t spot) {
    // at() throws std::out_of_range if a vector has no entry for this pot, where [] would read
    // past the end.
    co_await Pour(Const::TAG_Flask, flask_set.at(spot));
    PlaySE(SEConst::s_mini);
    Swap(obj_hair.at(spot), obj_miniBoss.at(spot));
    // Pour has spent the flask, so it is handed back here for the remaining tufts.
    Carry(Const::TAG_Flask);
    Unmask();
  }

  Routine showBoss(std::size_t spot) {
    co_await Pour(Const::TAG_Beer, beer_set.at(spot));
    co_await MoveY(obj_miniBoss.at(spot), target_miniBoss.at(spot), 0.5f);
    Carry(Const::TAG_Beer);
    co_await showBossNext(spot);
  }

  Routine showBossNext(std::size_t spot) {
    co_await Flicker(obj_miniBoss.at(spot), obj_miniBossAfter.at(spot));
    // Just spot 1 gets an Unmask. Spot 0 ends with 32 and any later spot with 31, so a name that
    // SpotOf did not find, which becomes 0, would lose the stage.
    if (spot == kMerryDrunk) {
      Unmask();
    } else {
      GameOverAfter(1, spot == kAngryDrunk ? 32 : 31);
    }
  }

  Routine Flicker(Ref<Object> before, Ref<Object> after) {
    PlaySE(SEConst::s_mokumoku);
    // Three rounds of 0.3 + 0.3 seconds take 1.8 seconds. Each round closes with the after
    // picture, so that is the one left on view; with the two swaps reversed the small figure would
    // remain.
    for (int count = 0; count < kFlickers; ++count) {
      Swap(after, before);
      co_await Seconds(0.3f);
      Swap(before, after);
      co_await Seconds(0.3f);
    }
  }

  Ref<Object> obj_locker, obj_beer;
  Ref<Object> obj_flask;
  // One entry for each flowerpot.
  std::vector<Ref<Object>> obj_hair, flask_set;
  std::vector<Ref<Object>> obj_miniBoss, beer_set, target_miniBoss, obj_miniBossAfter;
};

}  // namespace

void RegisterStage26(ComponentRegistry& registry) { registry.Add<Stage26Action>(); }

}  // namespace nocturo
