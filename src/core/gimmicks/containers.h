#pragma once

#include <string>

#include "core/gimmicks/compartment.h"
#include "core/gimmicks/gimmick.h"

namespace nocturo {

// Furniture that opens and closes on a tap. All of it starts closed.

// The base of furniture with one door, which shows its contents while it is open.
class Container : public Gimmick {
 public:
  void SetItem(Ref<Object> obj, std::string tag) { itemList.Add(obj, std::move(tag)); }
  void SetItemStateTaken(const std::string& tag) { itemList.MarkTaken(tag); }
  void ToggleItem(bool state) { itemList.SetShown(state); }

 private:
  Compartment itemList;
};

class LockerAction : public Container {
 public:
  using OnOpen = Action;

  static void Describe(Schema<LockerAction>& is);

  bool isLockerOpened = false;

  void OnTap();
  CallbackId AddOpenAction(OnOpen act) { return OnOpenAction.Add(std::move(act)); }
  void DeleteOpenAction(CallbackId act) { OnOpenAction.Remove(act); }

 private:
  Chain<> OnOpenAction;
};

class SinkAction : public Container {
 public:
  static void Describe(Schema<SinkAction>& is);

  bool isOpened = false;

  void OnTapSink();
  bool IsOpen() const { return isOpened; }

 private:
  Ref<Object> obj_sink;  // its own object unless the scene names another
};

// Two doors, each with its own contents.
class FreezerAction : public Component {
 public:
  static void Describe(Schema<FreezerAction>& is);

  bool isUpOpened = false;
  bool isDownOpened = false;

  void OnTapDoorUp() { Swing(isUpOpened, *objDoorUp_open, *objDoorUp_close, itemListUp); }
  void SetItemUp(Ref<Object> obj, std::string tag) { itemListUp.Add(obj, std::move(tag)); }
  void SetItemStateTakenUp(const std::string& tag) { itemListUp.MarkTaken(tag); }
  void ToggleItemUp(bool state) { itemListUp.SetShown(state); }

  void OnTapDoorDown() { Swing(isDownOpened, *objDoorDown_open, *objDoorDown_close, itemListDown); }
  void SetItemDown(Ref<Object> obj, std::string tag) { itemListDown.Add(obj, std::move(tag)); }
  void SetItemStateTakenDown(const std::string& tag) { itemListDown.MarkTaken(tag); }
  void ToggleItemDown(bool state) { itemListDown.SetShown(state); }

 private:
  static void Swing(bool& isOpened, Object& openDoor, Object& closedDoor, const Compartment& contents);

  Ref<Object> objDoorUp_close, objDoorUp_open;
  Ref<Object> objDoorDown_close, objDoorDown_open;
  Compartment itemListUp, itemListDown;
};

// Each tap handler opens it on a different view. It never shows or hides what is registered with it.
class WindowAction : public Gimmick {
 public:
  using OnOpen = Action;

  static void Describe(Schema<WindowAction>& is);

  bool isOpened = false;

  void OnTapWindowNormal();
  void OnTapWindowChicken();
  void OnTapWindowTiger();
  void OnTapWindowOtsu();
  bool IsOpen() const { return isOpened; }

  void SetItem(Ref<Object> obj, std::string tag) { itemList.Add(obj, std::move(tag)); }
  CallbackId AddOpenAction(OnOpen act) { return OnOpenAction.Add(std::move(act)); }
  void DeleteOpenAction(CallbackId act) { OnOpenAction.Remove(act); }

 private:
  void Toggle(std::string_view openPicture);

  Ref<Object> obj_window;  // its own object unless the scene names another
  Compartment itemList;
  Chain<> OnOpenAction;
};

// It shows only its open picture; contents appear with it by being that object's children.
class BoxAction : public Component {
 public:
  static void Describe(Schema<BoxAction>& is);

  bool isOpened = false;

  void OnTap();
  void SetItem(Ref<Object> obj, std::string tag) { items.Add(obj, std::move(tag)); }

 private:
  Ref<Object> OpenImage;
  Compartment items;
};

// Three shelves, of which only one can be open. Like the box, it shows only their open pictures.
class ShelfAction : public Component {
 public:
  static void Describe(Schema<ShelfAction>& is);

  bool UpShelfOpened = false;
  bool MiddleShelfOpened = false;
  bool DownSelfOpened = false;

  void OnTapUp() { Toggle(UpShelfOpened, *UpImage); }
  void OnTapMiddle() { Toggle(MiddleShelfOpened, *MiddleImage); }
  void OnTapDown() { Toggle(DownSelfOpened, *DownImage); }

  void SetItemUp(Ref<Object> obj, std::string tag) { itemListUp.Add(obj, std::move(tag)); }
  void SetItemMiddle(Ref<Object> obj, std::string tag) { itemListMiddle.Add(obj, std::move(tag)); }
  void SetItemDown(Ref<Object> obj, std::string tag) { itemListDown.Add(obj, std::move(tag)); }

 private:
  void Toggle(bool& isOpened, Object& openImage);

  Ref<Object> UpImage, MiddleImage, DownImage;
  Compartment itemListUp, itemListMiddle, itemListDown;
};

}  // namespace nocturo
