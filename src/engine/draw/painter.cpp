#include "engine/draw/painter.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

constexpr float kPressedScale = 0.94f;

void Touch(const void* address) { static_cast<void>(*static_cast<const volatile unsigned char*>(address)); }

// What placing reads of an object: its position, turn, scale and anchor.
void Touch(const Object& object) {
  Touch(&object.position);
  Touch(&object.anchor.y);
}

// Once its first line is at hand, the next one, where a component's own fields begin, can be asked for too.
void Touch(const Component& component) {
  Touch(static_cast<const void*>(&component));
  __builtin_prefetch(reinterpret_cast<const char*>(&component) + 64);
}

Rect OnWholePixels(const Rect& rect) {
  const Vec2 corner{std::round(rect.x), std::round(rect.y)};
  return {corner.x, corner.y, std::round(rect.Right()) - corner.x, std::round(rect.Bottom()) - corner.y};
}

}  // namespace

const std::vector<Placement>& Placer::Place(Object& placed, const View& view) {
  if (root != &placed || shape != Object::Shape()) {
    root = &placed;
    shape = Object::Shape();
    entries.clear();
    drawers.clear();
    for (const auto& child : placed.Children()) Plan(*child, kScreen);
  }
  placements.resize(entries.size());
  innerClips.resize(entries.size());

  Placement screen;
  screen.clip = view.visible;
  TouchAll();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    Placement& placement = placements[i];
    if (entry.parent == kScreen) {
      placement = screen;
    } else {
      placement = placements[entry.parent];
      placement.clip = innerClips[entry.parent];
    }
    placement.object = entry.object;
    placement.transform = placement.transform * entry.object->LocalTransform();
    if (entry.group) {
      placement.alpha *= entry.group->alpha;
      placement.blocksRaycasts &= entry.group->blocksRaycasts;
    }
    if (entry.button && entry.button->IsPressed()) {
      const Vec2 centre = placement.transform.Apply(entry.image ? entry.image->Box().Centre() : Vec2{});
      placement.pressed = Transform::Of(centre * (1 - kPressedScale), 0, {kPressedScale, kPressedScale});
    }
    innerClips[i] =
        entry.clip ? placement.clip.Intersection(placement.transform.Bounds(entry.clip->rect)) : placement.clip;
  }
  return placements;
}

void Placer::Plan(Object& object, std::uint32_t parent) {
  if (!object.IsShown()) return;
  const auto index = static_cast<std::uint32_t>(entries.size());
  const Button* button = object.Get<Button>();
  Entry& entry =
      entries.emplace_back(Entry{&object, object.Get<CanvasGroup>(), button, button ? object.Get<Image>() : nullptr,
                                 object.Get<Clip>(), parent, static_cast<std::uint32_t>(drawers.size()), 0});
  // Most components draw nothing, which their type tells.
  for (const auto& component : object.Components()) {
    if (!component->IsDrawless()) drawers.push_back(component.get());
  }
  entry.drawerCount = static_cast<std::uint32_t>(drawers.size()) - entry.firstDrawer;
  for (const auto& child : object.Children()) Plan(*child, index);
}

// Between frames the objects leave the caches. A loop that only reads a byte of each lets the processor wait for many
// of those misses at once, where placing and drawing would wait for them one by one; prefetches a few entries ahead
// of the placing did not overlap them.
void Placer::TouchAll() const {
  for (const Entry& entry : entries) {
    Touch(*entry.object);
    for (const Component* component : std::initializer_list<const Component*>{entry.group, entry.button, entry.clip}) {
      if (component) Touch(*component);
    }
  }
  for (const Component* drawer : drawers) Touch(*drawer);
}

std::vector<Placement> PlaceObjects(Object& root, const View& view) { return Placer().Place(root, view); }

Painter::Painter(DrawList& frame, const View& view, const Placement& placement)
    : frame(frame),
      toPixels(view.toPixels * placement.pressed * placement.transform),
      clip(OnWholePixels(view.toPixels.Bounds(placement.clip))),
      alpha(placement.alpha) {}

void Painter::DrawRect(TextureId texture, const Rect& box, const Rect& uv, Color color) {
  std::array<Vertex, 4> corners = Corners(box, uv, color);
  for (Vertex& corner : corners) corner.position = toPixels.Apply(corner.position);
  DrawPixelQuad(texture, corners);
}

void Painter::DrawPixelQuad(TextureId texture, std::array<Vertex, 4> corners) {
  for (Vertex& corner : corners) corner.color.a *= alpha;
  frame.quads.push_back({texture, clip, corners});
}

std::array<Vertex, 4> Corners(const Rect& box, const Rect& uv, Color color) {
  return {{{box.Corner(), uv.Corner(), color},
           {{box.Right(), box.y}, {uv.Right(), uv.y}, color},
           {{box.Right(), box.Bottom()}, {uv.Right(), uv.Bottom()}, color},
           {{box.x, box.Bottom()}, {uv.x, uv.Bottom()}, color}}};
}

}  // namespace nocturo
