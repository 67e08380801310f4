#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/data/image_data.h"
#include "core/flow/clear_manager.h"
#include "core/flow/game_over_manager.h"
#include "core/gimmicks/containers.h"
#include "core/gimmicks/doors.h"
#include "core/items/item_manager.h"
#include "core/items/masked_window.h"
#include "core/paging/snap_scroll_rect.h"
#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"
#include "engine/content/registry.h"
#include "engine/time/coroutine_utils.h"
#include "text/const.h"
#include "text/const_image.h"

namespace nocturo {

// What every stage controller does alike, so that a stage is only its own puzzle. docs/stages.md shows its use.
class StageAction : public Component {
 public:
  static void Describe(Schema<StageAction>& is);

  void OnCreate() override;
  void OnEnable() override;

  // The way out: the clear follows after the stage's delay.
  virtual void OnClear();

 protected:
  struct Exit {
    int stage = 0;
    int clearId = 0;
    float delay = 0.3f;
  };

  // An item touching a room object.
  struct Drop {
    std::string tag;
    Object& target;
  };

  struct DropRow {
    // The row is passed over while this is false.
    void When(std::function<bool()> test) { condition = std::move(test); }

    std::string tag;
    std::string target;
    std::function<void(const Drop&)> reaction;
    std::function<bool()> condition;
  };

  enum class Curtain { SwitchOff, LeaveOn };

  // The game overs that many stages share.
  static constexpr int kCaughtByBoss = 1;
  static constexpr int kCaughtByColleague = 3;

  StageAction() = default;
  explicit StageAction(Exit exit) : exit(exit) {}

  // The fields and handlers that many rooms have, for a stage's Describe.
  template <class T>
  static void HasKeyAndDoor(Schema<T>& is) {
    is.Field("obj_key", &StageAction::obj_key);
    is.Field("obj_door", &StageAction::obj_door);
    is.Handler("OnTapKey", &StageAction::OnTapKey);
  }
  template <class T>
  static void HasDrink(Schema<T>& is) {
    is.Field("obj_drink", &StageAction::obj_drink);
    is.Handler("onTapEnergyDrink", &StageAction::onTapEnergyDrink);
  }

  // The stage's registrations, made when it is enabled.
  virtual void SetUp() {}
  virtual bool PlaysStageMusic() const { return true; }

  // The drop table: the first row that matches runs. A tag or a name that ends in '*' is a stem. The reaction is a
  // method of the stage or a function, and takes the Drop or nothing; one that is a Routine is started.
  template <class Reaction>
  DropRow& OnUse(std::string tag, std::string target, Reaction reaction) {
    return AddDropRow(std::move(tag), std::move(target), [act = Bound(reaction)](const Drop& drop) {
      if constexpr (std::is_invocable_v<decltype(act)>) {
        act();
      } else {
        act(drop);
      }
    });
  }

  // The key opens obj_door, and a tap on the open door clears the stage.
  void ExitByKey();
  virtual void OnUseKey();
  // The key appears with the sound of its fall.
  void DropKey();
  // Runs when a door without a key is passed, or a locker or a window is opened.
  template <class Reaction>
  void OnOpen(Ref<Object> gimmick, Reaction reaction) {
    AddOpenAction(*gimmick, Bound(reaction));
  }
  // Puts something in a locker, a sink cupboard or the lower door of a freezer. PickUp takes it out for good.
  void PutIn(Ref<Object> container, Ref<Object> thing, const std::string& tag = Const::ITEM_NONE);

  void Mask() { gameOverMask->Show(); }
  void Unmask() { gameOverMask->Hide(); }

  // Hides the thing and shows the item's pop-up, whose confirmation puts it in the bar and lowers the mask.
  void PickUp(Ref<Object> thing, const std::string& tag);
  // The same for an item that does not lie in the room; and only its pop-up, with no sound and no mask.
  void Gain(const std::string& tag);
  void ShowPopup(const std::string& tag);
  // Straight into the bar, as for what is carried over from another scene.
  void Carry(const std::string& tag);
  bool Holds(const std::string& tag) const { return itemManager->CheckItem(tag); }
  // Once the bar holds all the parts they become the whole. Answers whether they just did.
  bool Combine(const std::vector<std::string>& parts, const std::string& whole);

  // Takes the item out of the bar and raises the mask for what follows.
  void Spend(const std::string& tag, const char* sound = nullptr);
  // Uses the item up in showing its placed picture, instead of another if one is given. Play goes on.
  void Place(const std::string& tag, Ref<Object> placed, Ref<Object> replaced = nullptr,
             const char* sound = SEConst::s_put);

  // Raises the mask, sounds the alarm and ends the stage a second later.
  void Caught(int gameOverId, const char* sound = SEConst::s_ex);
  // The boss has seen the player, and shows it with this picture.
  void CaughtByBoss(Ref<Object> boss, const std::string& picture);
  // Someone was hiding there; the alarm comes after the sound of the opening.
  void Trap(int gameOverId, float alarmDelay, Ref<Object> lurker = nullptr);
  // A stage ends once: whichever of these comes first stands.
  void GameOver(int id);
  void GameOverAfter(float seconds, int id);
  void Clear();

  // A scene that continues a stage comes in from black on its second page, and goes out to black.
  Routine EntryFade(Curtain curtain);
  void HandOver(const std::string& scene);

  template <class Reaction>
  void After(float seconds, Reaction reaction) {
    CoroutineUtils::CallWaitForSeconds(seconds, Bound(reaction));
  }
  void PlaySEAfter(float seconds, const char* sound);
  static void StopSE();
  static void PlayStageMusic();
  static void StopMusic();

  static void Swap(Ref<Object> hidden, Ref<Object> shown);
  // Pictures are shown at their own size.
  void SetCharaPicture(Ref<Object> object, const std::string& name) const;
  void SetObjectPicture(Ref<Object> object, const std::string& name) const;
  static void SetTappable(Ref<Object> object, bool tappable);
  // Starts the object's keyframe clip; shows the object and starts its frames.
  static void PlayClip(Ref<Object> object);
  void PlayFrames(Ref<Object> object);

  Ref<Object> obj_key;
  Ref<Object> obj_door;
  Ref<Object> obj_drink;

  Asset<ImageData> _imageData;
  Ref<MaskedWindow> gameOverMask;
  Ref<ItemManager> itemManager;
  Ref<ClearManager> clearManager;
  Ref<GameOverManager> gameOverManager;
  Ref<SnapScrollRect> snapScroll;

 private:
  struct Stowed {
    Ref<Object> thing;
    Action markTaken;
  };

  template <class Reaction>
  Reaction Bound(Reaction reaction) {
    return reaction;
  }
  template <class Stage, class... Args>
  std::function<void(Args...)> Bound(void (Stage::*method)(Args...)) {
    return std::bind_front(method, static_cast<Stage*>(this));
  }
  template <class Stage>
  Action Bound(Routine (Stage::*sequence)()) {
    return [this, sequence] { Start((static_cast<Stage*>(this)->*sequence)()); };
  }

  void OnTapKey() { PickUp(obj_key, Const::TAG_Key); }
  void onTapEnergyDrink() { PickUp(obj_drink, Const::TAG_Drink); }

  DropRow& AddDropRow(std::string tag, std::string target, std::function<void(const Drop&)> reaction);
  static void AddOpenAction(const Object& gimmick, Action reaction);
  void ItemUseAction(const Drop& drop);

  Exit exit;
  Ref<Object> departure;  // the player leaving, in a room whose way out is not a door
  std::deque<DropRow> dropTable;
  std::vector<Stowed> stowed;
  bool hasEnded = false;
};

}  // namespace nocturo
