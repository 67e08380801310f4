#pragma once

#include "core/gimmicks/gimmick.h"

namespace nocturo {

// A locked door: the key opens it, and a tap on it then clears the stage.
class DoorAction : public Gimmick {
 public:
  using OnClear = Action;
  using OnUseKey = Action;

  static void Describe(Schema<DoorAction>& is);

  bool isKeyOpened = false;
  OnUseKey OnUseKeyAction;  // the stage's reaction to the key, run before the door opens

  CallbackId AddClearAction(OnClear act) { return OnClearAction.Add(std::move(act)); }
  void DeleteClearAction(CallbackId act) { OnClearAction.Remove(act); }

  void OnTapDoor();
  void OnUseItem();
  void OnUseItemBlackDoor();

 private:
  void Unlock(std::string_view openPicture);

  Chain<> OnClearAction;

  // What the door shows when it is tried, unlocked and passed. A bare door may have none of them.
  Ref<Object> rattle;
  Ref<Object> invitation;
  Ref<Object> departure;
};

// A door without a key. To pass it is to run its chain, which clears the stage or springs a trap.
class UnlockedDoorAction : public Gimmick {
 public:
  using OnClear = Action;

  static void Describe(Schema<UnlockedDoorAction>& is);

  bool isOpen = false;

  CallbackId AddOpenAction(OnClear act) { return OnClearAction.Add(std::move(act)); }
  void DeleteOpenAction(CallbackId act) { OnClearAction.Remove(act); }
  bool IsOpen() const { return isOpen; }

  // The first tap opens it, the next ones pass it.
  void OnTapDoor();
  // The first tap opens and passes it; later ones do nothing.
  void OnTapDoorAutoOnce();
  // Every tap passes it, with the open picture or without.
  void OnTapDoorAuto();
  void OnTapDoorNoImage();
  // These open and close it without passing.
  void OnTapDoorNoEffect();
  void OnTapDoorWhite();
  void OnOpenDoorEgypt();
  // Changes only the picture.
  void OnOpenDoorNoSE();

 private:
  void Pass();
  void Toggle(std::string_view openPicture, std::string_view closedPicture);

  Chain<> OnClearAction;
  Ref<Object> departure;  // the player going through, if he does
};

}  // namespace nocturo
