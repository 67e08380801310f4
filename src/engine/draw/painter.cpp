#include "engine/draw/painter.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

constexpr float kPressedScale = 0.94f;
// Enough for most scenes, so that the list is seldom moved as it grows.
constexpr std::size_t kUsualPlacements = 512;

void Place(Object& object, Placement placement, std::vector<Placement>& placements) {
  if (!object.IsShown()) return;
  placement.object = &object;
  placement.transform = placement.transform * object.LocalTransform();
  if (const CanvasGroup* group = object.Get<CanvasGroup>()) {
    placement.alpha *= group->alpha;
    placement.blocksRaycasts &= group->blocksRaycasts;
  }
  if (const Button* button = object.Get<Button>(); button && button->IsPressed()) {
    const Image* image = object.Get<Image>();
    const Vec2 centre = placement.transform.Apply(image ? image->Box().Centre() : Vec2{});
    placement.pressed = Transform::Of(centre * (1 - kPressedScale), 0, {kPressedScale, kPressedScale});
  }
  placements.push_back(placement);

  if (const Clip* clip = object.Get<Clip>()) {
    placement.clip = placement.clip.Intersection(placement.transform.Bounds(clip->rect));
  }
  for (const auto& child : object.Children()) Place(*child, placement, placements);
}

Rect OnWholePixels(const Rect& rect) {
  const Vec2 corner{std::round(rect.x), std::round(rect.y)};
  return {corner.x, corner.y, std::round(rect.Right()) - corner.x, std::round(rect.Bottom()) - corner.y};
}

}  // namespace

std::vector<Placement> PlaceObjects(Object& root, const View& view) {
  Placement screen;
  screen.clip = view.visible;
  std::vector<Placement> placements;
  placements.reserve(kUsualPlacements);
  for (const auto& child : root.Children()) Place(*child, screen, placements);
  return placements;
}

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
