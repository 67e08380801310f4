/*
 * Drives doors from tap and item handlers that the scene calls by name. They change a flag and the
 * picture, and those that go through the door end in Pass, which runs OnClearAction. DoorAction
 * passes only while isKeyOpened is set, which Unlock does. The handlers of UnlockedDoorAction are
 * built from one another and differ in whether they change isOpen, swap the picture, play a sound
 * or pass.
 */
#include "core/gimmicks/doors.h"

#include "core/sound/sound_control.h"
#include "text/const_image.h"

namespace nocturo {

void Door::Describe(Schema<Door>& is) {
  is.Base<Gimmick>();
  is.Field("departure", &Door::departure, Lookup::Optional);
}

void Door::Pass() {
  // Shown before the chain runs, so the callbacks find the figure already visible.
  if (departure) departure->Show();
  OnClearAction();
}

void DoorAction::Describe(Schema<DoorAction>& is) {
  is.Base<Door>();
  is.Field("rattle", &DoorAction::rattle, Lookup::Optional);
  is.Field("invitation", &DoorAction::invitation, Lookup::Optional);
  is.Handler("OnTapDoor", &DoorAction::OnTapDoor);
  is.Handler("OnUseItem", &DoorAction::OnUseItem);
  is.Handler("OnUseItemBlackDoor", &DoorAction::OnUseItemBlackDoor);
}

void DoorAction::OnTapDoor() {
  if (isKeyOpened) return Pass();
  if (rattle) rattle->Show();
  PlaySE(SEConst::s_dont_open);
}

void DoorAction::OnUseItem() { Unlock(ConstImage::m02_open_door); }

void DoorAction::OnUseItemBlackDoor() { Unlock(ConstImage::m02_black_open_door); }

void DoorAction::Unlock(std::string_view openPicture) {
  // Runs while isKeyOpened is still false. Unlocking does not pass the door; that takes a further
  // tap.
  if (OnUseKeyAction) OnUseKeyAction();
  ShowPicture(openPicture);
  isKeyOpened = true;
  if (invitation) invitation->Show();
}

void UnlockedDoorAction::Describe(Schema<UnlockedDoorAction>& is) {
  is.Base<Door>();
  is.Handler("OnTapDoor", &UnlockedDoorAction::OnTapDoor);
  is.Handler("OnTapDoorAutoOnce", &UnlockedDoorAction::OnTapDoorAutoOnce);
  is.Handler("OnTapDoorAuto", &UnlockedDoorAction::OnTapDoorAuto);
  is.Handler("OnTapDoorNoImage", &UnlockedDoorAction::OnTapDoorNoImage);
  is.Handler("OnTapDoorNoEffect", &UnlockedDoorAction::OnTapDoorNoEffect);
  is.Handler("OnTapDoorWhite", &UnlockedDoorAction::OnTapDoorWhite);
  is.Handler("OnOpenDoorEgypt", &UnlockedDoorAction::OnOpenDoorEgypt);
  is.Handler("OnOpenDoorNoSE", &UnlockedDoorAction::OnOpenDoorNoSE);
}

void UnlockedDoorAction::OnTapDoor() {
  if (isOpen) return Pass();
  OnTapDoorNoEffect();
}

void UnlockedDoorAction::OnTapDoorAutoOnce() {
  if (isOpen) return;
  // Set before passing, so a callback that triggers this handler again returns at once.
  isOpen = true;
  OnTapDoorAuto();
}

void UnlockedDoorAction::OnTapDoorAuto() {
  OnOpenDoorNoSE();
  OnTapDoorNoImage();
}

void UnlockedDoorAction::OnTapDoorNoImage() {
  PlaySE(SEConst::s_door_open);
  Pass();
}

void UnlockedDoorAction::OnTapDoorNoEffect() {
  Toggle(ConstImage::m16_open_unlocked_door, ConstImage::m15_close_unlocked_door);
}

void UnlockedDoorAction::OnTapDoorWhite() { Toggle(ConstImage::open_white_door, ConstImage::close_white_door); }

// Opens but never closes: a repeated call leaves isOpen true, and the next OnTapDoor passes.
void UnlockedDoorAction::OnOpenDoorEgypt() {
  PlaySE(SEConst::s_egypt);
  ShowPicture(ConstImage::m43_door_open_egypt2);
  isOpen = true;
}

void UnlockedDoorAction::OnOpenDoorNoSE() { ShowPicture(ConstImage::m16_open_unlocked_door); }

void UnlockedDoorAction::Toggle(std::string_view openPicture, std::string_view closedPicture) {
  // Flipped first, because the picture is chosen from the new state: a closed door turns true and
  // gets openPicture.
  isOpen = !isOpen;
  PlaySE(SEConst::s_door_open);
  ShowPicture(isOpen ? openPicture : closedPicture);
}

}  // namespace nocturo
