/*
 * Opens and closes furniture by taps. Each handler flips a flag first and then derives picture,
 * sound and contents from the new state, so the flag has to change before the rest. The shelf
 * alone can refuse a tap.
 */
#include "core/gimmicks/containers.h"

#include "core/gimmicks/action_util.h"
#include "core/sound/sound_control.h"
#include "text/const_image.h"

namespace nocturo {

void LockerAction::Describe(Schema<LockerAction>& is) {
  is.Base<Gimmick>();
  is.Handler("OnTap", &LockerAction::OnTap);
}

void LockerAction::OnTap() {
  isLockerOpened = !isLockerOpened;
  ShowPicture(isLockerOpened ? ConstImage::m05_open_locker : ConstImage::m04_close_loker);
  PlaySE(SEConst::s_locker);
  // Runs on opening only, and before the contents are shown.
  if (isLockerOpened) OnOpenAction();
  ToggleItem(isLockerOpened);
}

void SinkAction::Describe(Schema<SinkAction>& is) {
  is.Base<Gimmick>();
  is.Field("obj_sink", &SinkAction::obj_sink, Lookup::Optional);
  is.Handler("OnTapSink", &SinkAction::OnTapSink);
}

void SinkAction::OnTapSink() {
  isOpened = !isOpened;
  PlaySE(SEConst::s_open);
  ShowPicture(isOpened ? ConstImage::m19_open_sink : ConstImage::m18_close_sink, obj_sink);
  ToggleItem(isOpened);
}

void FreezerAction::Describe(Schema<FreezerAction>& is) {
  is.Field("objDoorUp_close", &FreezerAction::objDoorUp_close);
  is.Field("objDoorUp_open", &FreezerAction::objDoorUp_open);
  is.Field("objDoorDown_close", &FreezerAction::objDoorDown_close);
  is.Field("objDoorDown_open", &FreezerAction::objDoorDown_open);
  is.Handler("OnTapDoorUp", &FreezerAction::OnTapDoorUp);
  is.Handler("OnTapDoorDown", &FreezerAction::OnTapDoorDown);
}

// Works on the flag passed by reference, so each door keeps its own state. The open and closed
// doors are separate objects, of which exactly one is shown, and contents already taken stay
// hidden when the door opens.
void FreezerAction::Swing(bool& isOpened, Object& openDoor, Object& closedDoor, const Compartment& contents) {
  isOpened = !isOpened;
  CondUtil::GetActiveObject(isOpened, openDoor, closedDoor);
  PlaySE(SEConst::s_open);
  contents.SetShown(isOpened);
}

void WindowAction::Describe(Schema<WindowAction>& is) {
  is.Base<Gimmick>();
  is.Field("obj_window", &WindowAction::obj_window, Lookup::Optional);
  is.Handler("OnTapWindowNormal", &WindowAction::OnTapWindowNormal);
  is.Handler("OnTapWindowChicken", &WindowAction::OnTapWindowChicken);
  is.Handler("OnTapWindowTiger", &WindowAction::OnTapWindowTiger);
  is.Handler("OnTapWindowOtsu", &WindowAction::OnTapWindowOtsu);
}

void WindowAction::OnTapWindowNormal() { Toggle(ConstImage::m17_2_window_open); }

void WindowAction::OnTapWindowChicken() { Toggle(ConstImage::m36_window_niwatori); }

void WindowAction::OnTapWindowTiger() { Toggle(ConstImage::m75_window_tiger); }

void WindowAction::OnTapWindowOtsu() { Toggle(ConstImage::m204_window_otsu); }

// The four window handlers share one flag and one closed picture. If the tiger window is open, a
// tap through OnTapWindowNormal closes it; the next such tap opens the normal view. The picture
// passed in therefore matters only when opening.
void WindowAction::Toggle(std::string_view openPicture) {
  isOpened = !isOpened;
  PlaySE(SEConst::s_open);
  ShowPicture(isOpened ? openPicture : ConstImage::m17_1_window_close, obj_window);
  if (isOpened) OnOpenAction();
}

void BoxAction::Describe(Schema<BoxAction>& is) {
  is.Field("OpenImage", &BoxAction::OpenImage);
  is.Handler("OnTap", &BoxAction::OnTap);
}

void BoxAction::OnTap() {
  isOpened = !isOpened;
  OpenImage->SetShown(isOpened);
  PlaySE(SEConst::s_open);
}

void ShelfAction::Describe(Schema<ShelfAction>& is) {
  is.Field("UpImage", &ShelfAction::UpImage);
  is.Field("MiddleImage", &ShelfAction::MiddleImage);
  is.Field("DownImage", &ShelfAction::DownImage);
  is.Handler("OnTapUp", &ShelfAction::OnTapUp);
  is.Handler("OnTapMiddle", &ShelfAction::OnTapMiddle);
  is.Handler("OnTapDown", &ShelfAction::OnTapDown);
}

void ShelfAction::Toggle(bool& isOpened, Object& openImage) {
  // Read before the flip, so that it describes the shelves as the tap found them. The flag passed
  // in must be one of these three for the test below to work.
  const bool isAnyOpened = UpShelfOpened || MiddleShelfOpened || DownSelfOpened;
  // Allows one open shelf at a time. With the upper one open, a tap on the middle one does nothing
  // and makes no sound, while a tap on the upper one gets past this test and closes it.
  if (isAnyOpened && !isOpened) return;
  isOpened = !isOpened;
  openImage.SetShown(isOpened);
  PlaySE(SEConst::s_open);
}

}  // namespace nocturo
