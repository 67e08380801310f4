#pragma once

#include "core/gimmicks/gimmick.h"

namespace nocturo {

// What both kinds of door share. To pass one is to run its chain, which clears the stage or springs a trap.
class Door : public Gimmick {
 public:
  using OnClear = Action;

  static void Describe(Schema<Door>& is);

 protected:
  void Pass();

  Chain<> OnClearAction;

 private:
  Ref<Object> departure;  // the player going through, if he does
};

// A locked door: the key opens it, and a tap on it then clears the stage.
class DoorAction : public Door {
 public:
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

  // What the door shows when it is tried and when it is unlocked. A bare door may have neither.
  Ref<Object> rattle;
  Ref<Object> invitation;
};

// A door without a key.
class UnlockedDoorAction : public Door {
 public:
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
  void Toggle(std::string_view openPicture, std::string_view closedPicture);
};

}  // namespace nocturo
