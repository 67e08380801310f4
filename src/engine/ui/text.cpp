/*
 * Lays out words, turns them into a mesh of one cell per character, lets mesh effects change it,
 * and draws glyphs at the resulting pens. Layout, bounds, pens and mesh are in the object's units;
 * only drawing goes over to window pixels. Each step calls the one before it, and all of them
 * share one cached layout, which is redone when the text, font, size or width changes.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/draw/painter.h"

namespace nocturo {
namespace {

constexpr float kAscent = 0.88f;  // of the em square, above the baseline
constexpr int kMaxPixelSize = 480;
// Which of a character's four vertices drawing reads as its pen.
constexpr std::size_t kPenCorner = 3;

// Both alignments count start, middle and end as 0, 1 and 2.
template <class Alignment>
float Aligned(Alignment alignment, float start, float room, float extent) {
  // With a room of 100 and an extent of 40, the middle starts 30 in. Without a rect the room is 0,
  // so the same extent starts at -20 and is centred on the origin.
  return start + (room - extent) * static_cast<float>(alignment) / 2;
}

// Chooses a glyph size, and the map from that glyph's pixels to the window's.
struct GlyphScale {
  // Size 32 at 1.5 pixels a unit asks for 48 pixel glyphs, each pixel being two thirds of a unit.
  // The lower limit of 1 keeps the division below from being by zero. Glyphs at the upper limit
  // are scaled up instead.
  GlyphScale(float fontSize, const Transform& toPixels) {
    const float pixelsPerUnit = std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length());
    pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, kMaxPixelSize);
    unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    // Upright text is set on whole pixels, unscaled, which keeps it crisp.
    isCrisp = toPixels.xAxis.y == 0 && toPixels.xAxis.x > 0 && toPixels.xAxis.x == toPixels.yAxis.y &&
              pixelSize < kMaxPixelSize;
    if (!isCrisp) axes = {toPixels.xAxis * unitsPerPixel, toPixels.yAxis * unitsPerPixel, {}};
  }

  Transform At(Vec2 pen) const {
    return {axes.xAxis, axes.yAxis, isCrisp ? Vec2{std::round(pen.x), std::round(pen.y)} : pen};
  }

  int pixelSize;
  float unitsPerPixel;
  bool isCrisp;
  Transform axes;
};

}  // namespace

void Text::Describe(Schema<Text>& is) {
  is.Field("text", &Text::text);
  is.Field("font", &Text::font);
  is.Field("fontSize", &Text::fontSize);
  is.Field("color", &Text::color);
  is.Field("align", &Text::align);
  is.Field("verticalAlign", &Text::verticalAlign);
  is.Field("lineSpacing", &Text::lineSpacing);
  is.Field("rect", &Text::rect);
  is.Field("outline", &Text::outline);
  is.Field("outlineColor", &Text::outlineColor);
}

const TextLayout& Text::Layout() {
  const float maxWidth = rect ? rect->width : 0;
  // Compared field by field, so that a text is not copied each time it is drawn.
  if (text != laidOut.text || font != laidOut.font || fontSize != laidOut.fontSize || maxWidth != laidOut.maxWidth) {
    // A width of 0 stands for no rect. The request is kept only after the layout succeeds, so a
    // failure leaves the old key and the next call tries again.
    TextLayout::Request request{text, font, fontSize, maxWidth};
    layout = TypefaceOf(font).Lay(request);
    laidOut = std::move(request);
  }
  return layout;
}

Rect Text::Bounds() {
  const std::vector<float>& widths = Layout().lineWidths;
  const Rect room = rect.value_or(Rect{});
  const float width = widths.empty() ? 0 : std::ranges::max(widths);
  // The last line adds only the font size, not its spacing: three lines at size 32 and spacing
  // 1.35 are 118.4 high.
  const float height = fontSize * (1 + lineSpacing * (static_cast<float>(widths.size()) - 1));
  return {Aligned(align, room.x, room.width, width), Aligned(verticalAlign, room.y, room.height, height), width,
          height};
}

bool Text::FitsRect() { return !rect || (Bounds().width <= rect->width && Bounds().height <= rect->height); }

std::vector<Vec2> Text::PenPositions() {
  // This also brings the layout up to date, so it must come before the loop reads it.
  const Rect bounds = Bounds();
  std::vector<Vec2> pens;
  pens.reserve(layout.characters.size());
  for (const TextLayout::Character& character : layout.characters) {
    // Lines are aligned within the widest line, whose box is already aligned within the rect.
    pens.push_back({Aligned(align, bounds.x, bounds.width, layout.lineWidths[character.line]) + character.x,
                    bounds.y + fontSize * (kAscent + lineSpacing * static_cast<float>(character.line))});
  }
  return pens;
}

TextMesh Text::BuildMesh() {
  const std::vector<Vec2> pens = PenPositions();
  const int count = static_cast<int>(pens.size());
  TextMesh mesh;
  mesh.reserve(4 * pens.size());
  // Characters held back get no vertices, so the effects do not see them either.
  for (int i = 0; i < std::min(count, shownCharacters.value_or(count)); ++i) {
    const Rect cell{pens[i].x, pens[i].y - fontSize * kAscent, layout.characters[i].advance, fontSize * kAscent};
    std::ranges::copy(Corners(cell, {}, color), std::back_inserter(mesh));
  }
  // The types kept beside the components tell the effects apart without the others being read.
  const auto& components = Owner().Components();
  const auto& types = Owner().ComponentTypes();
  for (std::size_t i = 0; i < components.size(); ++i) {
    MeshEffect* effect = components[i]->As<MeshEffect>(types[i]);
    // Effects run in component order, each on what the one before left.
    if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh);
  }
  return mesh;
}

void Text::Draw(Painter& painter) {
  if (text.empty() || !painter.IsOnScreen(Bounds())) return;
  const TextMesh mesh = BuildMesh();
  const GlyphScale scale(fontSize, painter.ToPixels());
  Typeface& typeface = TypefaceOf(font);

  const auto drawGlyphs = [&](int outlinePixels) {
    // Glyphs are matched to cells by index, so an effect must keep the order and four vertices a
    // character. Only the pen vertex's position and colour count here. The smaller count guards
    // against a mesh that an effect or shownCharacters has made shorter.
    for (std::size_t i = 0; i < std::min(mesh.size() / 4, layout.characters.size()); ++i) {
      const Vertex& pen = mesh[4 * i + kPenCorner];
      const Typeface::Glyph& glyph = typeface.GetGlyph(layout.characters[i].code, scale.pixelSize, outlinePixels);
      if (glyph.texture == kNoTexture) continue;
      const Transform place = scale.At(painter.ToPixels().Apply(pen.position));
      // The outline takes its alpha from the character, so both fade together.
      auto corners = Corners(glyph.box, glyph.uv, outlinePixels > 0 ? outlineColor.WithAlpha(pen.color.a) : pen.color);
      for (Vertex& corner : corners) corner.position = place.Apply(corner.position);
      painter.DrawPixelQuad(glyph.texture, corners);
    }
  };
  // All outlines go down before any fill, so none covers a neighbour's letter. One unit at two
  // thirds of a unit a pixel is 1.5 pixels, rounded up to 2.
  if (outline > 0) drawGlyphs(static_cast<int>(std::ceil(outline / scale.unitsPerPixel)));
  drawGlyphs(0);
}

}  // namespace nocturo
