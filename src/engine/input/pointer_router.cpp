#include "engine/input/pointer_router.h"

#include <algorithm>
#include <ranges>

#include "engine/engine.h"
#include "engine/input/box_trigger.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kSwipeThreshold = 48;
// A dragged trigger moves in steps this short, however far the finger jumped.
constexpr float kSweepStep = 6;
constexpr float kMaxSweepSteps = 1000;
// A press released this soon may tap a thing that has moved from under the finger meanwhile.
constexpr double kQuickTapSeconds = 0.5;

std::vector<Placement> PlaceAll() {
  Engine& engine = Engine::Current();
  return engine.placer.Place(engine.world.Root(), engine.view);
}

Object* PickNow(Vec2 position) { return PointerRouter::Pick(PlaceAll(), position); }

bool TakesPresses(const Placement& placement) {
  const Image* image = placement.object->Get<Image>();
  return image && image->hit && image->IsActiveAndEnabled() && placement.blocksRaycasts && placement.alpha > 0;
}

// Whether it is seen at the point: drawn there at least half opaque.
bool IsDrawnAt(const Placement& placement, Vec2 position) {
  const Image* image = placement.object->Get<Image>();
  if (!image || !image->IsActiveAndEnabled() || placement.alpha * image->color.a < 0.5f) return false;
  return placement.clip.Contains(position) && image->DrawsAt(placement.transform, position);
}

// The part of the picture that can be seen, on screen.
Rect SeenPart(const Placement& picture) {
  return picture.transform.Bounds(picture.object->Get<Image>()->Box()).Intersection(picture.clip);
}

// The objects drawn above a picture whose pictures take presses over the part of it that can be seen.
std::vector<Ref<Object>> CoversOf(const std::vector<Placement>& placements,
                                  std::vector<Placement>::const_iterator picture) {
  const Rect seen = SeenPart(*picture);
  std::vector<Ref<Object>> covers;
  for (const Placement& above : std::ranges::subrange(picture + 1, placements.end())) {
    if (TakesPresses(above) &&
        above.transform.Bounds(above.object->Get<Image>()->HitBox()).Intersection(above.clip).Overlaps(seen)) {
      covers.emplace_back(above.object);
    }
  }
  return covers;
}

bool HasComponentThat(Object& object, bool (Component::*test)() const) {
  bool found = false;
  object.Notify([&](Component& component) { found |= (component.*test)(); });
  return found;
}

// The objects whose triggers the dragged object's trigger overlaps on screen, the topmost first.
std::vector<Ref<Object>> TouchedBy(const Object& dragged, const BoxTrigger& trigger) {
  const Rect box = dragged.WorldTransform().Bounds(trigger.Box());
  const std::vector<Placement> placements = PlaceAll();
  std::vector<Ref<Object>> touched;
  for (const Placement& placement : std::views::reverse(placements)) {
    const BoxTrigger* other = placement.object->Get<BoxTrigger>();
    if (!other || other == &trigger || !other->IsActiveAndEnabled()) continue;
    if (placement.transform.Bounds(other->Box()).Intersection(placement.clip).Overlaps(box)) {
      touched.emplace_back(placement.object);
    }
  }
  return touched;
}

}  // namespace

Object* PointerRouter::Pick(const std::vector<Placement>& placements, Vec2 position) {
  // What is seen at the point: the topmost picture drawn there among the placements looked at so far, from the top
  // down. It is looked for only where a press lands beside what a thing draws.
  std::size_t looked = placements.size();
  const Object* seen = nullptr;
  const auto seenDownTo = [&](std::size_t index) {
    while (!seen && looked > index) {
      const Placement& placement = placements[--looked];
      if (IsDrawnAt(placement, position)) seen = placement.object;
    }
    return seen;
  };
  const auto isSeenAs = [&](std::size_t index) {
    const Object* part = seenDownTo(index);
    while (part && part != placements[index].object) part = part->Parent();
    return part != nullptr;
  };

  Object* beside = nullptr;
  for (std::size_t index = placements.size(); index-- > 0;) {
    const Placement& placement = placements[index];
    if (!TakesPresses(placement) || !placement.clip.Contains(position)) continue;
    switch (placement.object->Get<Image>()->PressAt(placement.transform, position)) {
      case Image::Press::kMissed:
        break;
      case Image::Press::kOn:
        // A press beside what one thing draws goes on down only to the thing that is seen there.
        return !beside || isSeenAs(index) ? placement.object : beside;
      case Image::Press::kBeside:
        // Only in the empty margin: never where a picture in front is drawn, unless that is a part of it.
        if (!beside && (!seenDownTo(index + 1) || isSeenAs(index))) beside = placement.object;
        break;
    }
  }
  return beside;
}

Object* PointerRouter::TapTarget(Object* hit) {
  while (hit && hit->tap.IsEmpty() && !HasComponentThat(*hit, &Component::TakesTaps)) hit = hit->Parent();
  if (!hit) return nullptr;
  const Selectable* control = hit->Get<Selectable>();
  return (control ? control->IsInteractable() : GroupsAllowInteraction(*hit)) ? hit : nullptr;
}

bool PointerRouter::Finger::IsDragging() const {
  return dragged && dragged->IsActive() && dragged->HideCount() == hideCountAtStart;
}

void PointerRouter::Down(Vec2 position, int fingerId) {
  if (auto lost = fingers.extract(fingerId)) Abandon(lost.mapped());
  Finger& finger = fingers[fingerId];
  finger.start = finger.position = position;
  finger.pressedAt = Time().RealNow();
  const std::vector<Placement> placements = PlaceAll();
  finger.hit = Pick(placements, position);
  finger.pressed = TapTarget(finger.hit.Get());
  if (!finger.pressed) return;
  finger.coversAtPress = CoversOf(placements, std::ranges::find(placements, finger.hit.Get(), &Placement::object));
  finger.pressed->Notify([](Component& component) { component.OnPressChanged(true); });
}

void PointerRouter::Move(Vec2 position, int fingerId) {
  const auto found = fingers.find(fingerId);
  if (found == fingers.end()) return;
  Finger& finger = found->second;
  if (!finger.isDrag && (position - finger.start).Length() > kDragThreshold) BeginDrag(finger);
  if (finger.dragged) Sweep(finger, position);
}

void PointerRouter::Up(Vec2 position, int fingerId) {
  Move(position, fingerId);
  auto lifted = fingers.extract(fingerId);
  if (!lifted) return;
  Finger& finger = lifted.mapped();
  const Ref<Object> pressed = finger.pressed;
  const Swipe swipe{position - finger.start, finger.dragged};

  if (Object* below = finger.dragged ? PickBelow(*finger.dragged, position) : nullptr) {
    below->Notify([&](Component& component) { component.OnDrop({position, {}, swipe.dragged}); });
  }
  Abandon(finger);
  if (pressed && IsTap(finger, *pressed, position)) {
    pressed->tap();
    pressed->Notify([](Component& component) { component.OnTapped(); });
  } else if (swipe.delta.Length() > kSwipeThreshold) {
    swiped(swipe);
  }
}

// A tap lands on what is topmost at release. A quick one lands on the picture pressed even if that has moved from
// under the finger, as long as it still takes presses, some of it is inside its clips, and nothing that takes presses
// has come over what can be seen of it since the press, as a mask or a panel does. What lay over it then, and moved
// along with it as a room's things glide together, does not count.
bool PointerRouter::IsTap(const Finger& finger, const Object& pressed, Vec2 position) {
  const std::vector<Placement> placements = PlaceAll();
  if (TapTarget(Pick(placements, position)) == &pressed) return true;
  const bool isQuick = Time().RealNow() - finger.pressedAt <= kQuickTapSeconds + 1e-4 &&
                       (position - finger.start).Length() <= kDragThreshold;
  if (!isQuick || TapTarget(finger.hit.Get()) != &pressed) return false;
  const auto picture = std::ranges::find(placements, finger.hit.Get(), &Placement::object);
  if (picture == placements.end() || !TakesPresses(*picture) || SeenPart(*picture).IsEmpty()) return false;
  const std::vector<Ref<Object>>& before = finger.coversAtPress;
  return std::ranges::all_of(CoversOf(placements, picture), [&](const Ref<Object>& cover) {
    return std::ranges::find(before, cover) != before.end();
  });
}

void PointerRouter::CancelAll() {
  for (auto& [id, finger] : std::exchange(fingers, {})) Abandon(finger);
}

Object* PointerRouter::PickBelow(const Object& dragged, Vec2 position) {
  std::vector<Placement> placements = PlaceAll();
  std::erase_if(placements, [&](const Placement& placement) { return placement.object == &dragged; });
  return Pick(placements, position);
}

void PointerRouter::BeginDrag(Finger& finger) {
  Object* draggable = finger.hit.Get();
  while (draggable && !HasComponentThat(*draggable, &Component::TakesDrags)) draggable = draggable->Parent();
  if (!draggable) return;

  finger.isDrag = true;
  Release(finger);
  const bool isTaken =
      std::ranges::any_of(fingers, [&](const auto& other) { return other.second.dragged.Get() == draggable; });
  // What has come to lie over the press since, such as a mask, swallows the drag as it would a tap.
  const Object* topmost = PickNow(finger.start);
  while (topmost && topmost != draggable) topmost = topmost->Parent();
  if (isTaken || !topmost) return;

  finger.dragged = draggable;
  finger.hideCountAtStart = draggable->HideCount();
  draggable->Notify([&](Component& component) { component.OnDragStart({finger.start, {}, draggable}); });
}

void PointerRouter::Sweep(Finger& finger, Vec2 to) {
  const Vec2 from = finger.position;
  const bool hasTrigger = finger.dragged->Get<BoxTrigger>() != nullptr;
  const int steps =
      static_cast<int>(std::min(std::ceil((to - from).Length() / kSweepStep), hasTrigger ? kMaxSweepSteps : 1));
  for (int step = 1; step <= steps && finger.IsDragging(); ++step) {
    const Vec2 next = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
    const Pointer pointer{next, next - std::exchange(finger.position, next), finger.dragged};
    finger.dragged->Notify([&](Component& component) { component.OnDrag(pointer); });
    ReportContacts(finger);
  }
  if (!finger.IsDragging()) EndDrag(finger);
}

void PointerRouter::ReportContacts(Finger& finger) {
  const BoxTrigger* trigger = finger.dragged->Get<BoxTrigger>();
  if (!trigger || !trigger->IsActiveAndEnabled()) return;
  const std::vector<Ref<Object>> before = std::exchange(finger.touching, TouchedBy(*finger.dragged, *trigger));
  for (const Ref<Object>& other : finger.touching) {
    // An earlier contact may have switched either side off.
    const bool isNew = std::ranges::find(before, other) == before.end();
    if (isNew && finger.IsDragging() && other->Require<BoxTrigger>().IsActiveAndEnabled()) {
      finger.dragged->Notify([&](Component& component) { component.OnContact(*other); });
    }
  }
}

void PointerRouter::EndDrag(Finger& finger) {
  const Ref<Object> dragged = std::exchange(finger.dragged, nullptr);
  if (!dragged) return;
  // Not through Notify: an object that was switched off gets its drag end too.
  for (std::size_t i = 0; i < dragged->Components().size(); ++i) {
    dragged->Components()[i]->OnDragEnd({finger.position, {}, dragged});
  }
}

void PointerRouter::Release(Finger& finger) {
  if (const Ref<Object> pressed = std::exchange(finger.pressed, nullptr)) {
    pressed->Notify([](Component& component) { component.OnPressChanged(false); });
  }
}

void PointerRouter::Abandon(Finger& finger) {
  Release(finger);
  EndDrag(finger);
}

}  // namespace nocturo
