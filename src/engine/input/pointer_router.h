#pragma once

#include <map>
#include <vector>

#include "engine/draw/painter.h"

namespace nocturo {

// A finger that travelled and was lifted.
struct Swipe {
  Vec2 delta;           // from press to release, in design units
  Ref<Object> dragged;  // what it dragged on the way, which has had its drag end already
};

// Turns the events of every finger into taps, drags, contacts and swipes. Positions are in design units.
class PointerRouter {
 public:
  Chain<const Swipe&> swiped;

  void Down(Vec2 position, int fingerId);
  void Move(Vec2 position, int fingerId);
  void Up(Vec2 position, int fingerId);
  // Lifts every finger without a tap or a swipe.
  void CancelAll();

  // The topmost object whose picture takes a press at the point. One takes it as a fingertip beside what it draws
  // only where no picture drawn in front of it is seen, and yields it to one below that is seen there.
  static Object* Pick(const std::vector<Placement>& placements, Vec2 position);
  // The object that a press on this one would tap, if any.
  static Object* TapTarget(Object* hit);

 private:
  struct Finger {
    Vec2 start;
    Vec2 position;
    Ref<Object> hit;
    Ref<Object> pressed;
    Ref<Object> dragged;
    double pressedAt = 0;  // real time
    int hideCountAtStart = 0;
    bool isDrag = false;
    std::vector<Ref<Object>> touching;
    // What took presses over the pressed picture, drawn above it, when the finger went down.
    std::vector<Ref<Object>> coversAtPress;

    bool IsDragging() const;
  };

  void BeginDrag(Finger& finger);
  static void Sweep(Finger& finger, Vec2 to);
  static void ReportContacts(Finger& finger);
  static void EndDrag(Finger& finger);
  static void Release(Finger& finger);
  static void Abandon(Finger& finger);
  static bool IsTap(const Finger& finger, const Object& pressed, Vec2 position);
  static Object* PickBelow(const Object& dragged, Vec2 position);

  std::map<int, Finger> fingers;
};

Chain<const Swipe&>& Swipes();

}  // namespace nocturo
