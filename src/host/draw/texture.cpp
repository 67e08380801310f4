#include "host/draw/texture.h"

#include <algorithm>

#include "host/draw/blend.h"

namespace nocturo {
namespace {

constexpr int kLastLevel = 5;

// The columns of each row that are not wholly clear, from the first to the last; none in a clear row.
std::vector<Pixmap::Columns> ShownColumns(const Pixmap& pixmap) {
  std::vector<Pixmap::Columns> shown;
  shown.reserve(pixmap.height);
  for (int row = 0; row < pixmap.height; ++row) {
    const Pixel* pixels = pixmap.Row(row);
    const Pixel* first = std::find_if(pixels, pixels + pixmap.width, [](Pixel pixel) { return pixel != 0; });
    if (first == pixels + pixmap.width) {
      shown.push_back({pixmap.width, 0});
      continue;
    }
    const Pixel* last = pixels + pixmap.width;
    while (last[-1] == 0) --last;
    shown.push_back({static_cast<int>(first - pixels), static_cast<int>(last - pixels)});
  }
  return shown;
}

// Marks the texels at which a filter sees one colour, a row at a time.
void MarkFlat(Pixmap& pixmap) {
  pixmap.flat.clear();
  if (pixmap.width < 2 || pixmap.height < 2) return;
  pixmap.flatWords = (pixmap.width - 1 + 63) / 64;
  pixmap.flat.resize(static_cast<std::size_t>(pixmap.flatWords) * (pixmap.height - 1));
  for (int row = 0; row + 1 < pixmap.height; ++row) {
    MarkFlatRow(pixmap.Row(row), pixmap.Row(row + 1), pixmap.width - 1,
                pixmap.flat.data() + std::ptrdiff_t{row} * pixmap.flatWords);
  }
}

// The box of the pixels that are not wholly clear, from the shown columns of each row; empty if there are none.
Rect ContentOf(const std::vector<Pixmap::Columns>& shown, int x = 0, int y = 0) {
  const ShownBox box = ShownAcross(shown, 0, static_cast<int>(shown.size()) - 1);
  if (box.IsEmpty()) return {};
  return {static_cast<float>(x + box.left), static_cast<float>(y + box.top), static_cast<float>(box.right - box.left),
          static_cast<float>(box.bottom - box.top)};
}

// What the filter and the damage know of a level ahead: where it shows, and where it is flat.
void Survey(Pixmap& level) {
  level.shown = ShownColumns(level);
  MarkFlat(level);
}

}  // namespace

Texture::Texture(const Bitmap& bitmap) {
  levels.emplace_back(bitmap);
  Survey(levels[0]);
  content = ContentOf(levels[0].shown);
}

Rect Texture::Visible(int halvings) const {
  if (content.IsEmpty()) return {};
  // Far enough for any quad, and near enough to keep the precision of a float.
  constexpr float kUnbounded = 256;
  // A texel of that level holds 2^halvings of the full size, and a filtered sample reaches into its neighbour.
  const auto margin = static_cast<float>(2 << halvings);
  const auto width = static_cast<float>(levels[0].width);
  const auto height = static_cast<float>(levels[0].height);
  const float left = content.x - margin <= 0 ? -kUnbounded : (content.x - margin) / width;
  const float top = content.y - margin <= 0 ? -kUnbounded : (content.y - margin) / height;
  const float right = content.Right() + margin >= width ? kUnbounded : (content.Right() + margin) / width;
  const float bottom = content.Bottom() + margin >= height ? kUnbounded : (content.Bottom() + margin) / height;
  return {left, top, right - left, bottom - top};
}

const Pixmap& Texture::Level(int halvings) {
  while (std::ssize(levels) <= halvings) {
    levels.push_back(levels.back().Halved());
    Survey(levels.back());
  }
  return levels[halvings];
}

int Texture::LevelFor(const Quad& quad) const {
  const Vec2 size{static_cast<float>(levels[0].width), static_cast<float>(levels[0].height)};
  const auto texelsPerPixel = [&](const Vertex& to) {
    const Vertex& from = quad.corners[0];
    return ((to.uv - from.uv) * size).Length() / (to.position - from.position).Length();
  };
  float density = std::min(texelsPerPixel(quad.corners[1]), texelsPerPixel(quad.corners[3]));
  int level = 0;
  for (; density > 2 && level < kLastLevel; density /= 2) ++level;
  return level;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
  levels.resize(1);
  const Pixmap pixels(patch);
  levels[0].Paste(pixels, x, y);
  // Not worth finding again for each patch.
  levels[0].shown.clear();
  levels[0].flat.clear();
  // What the patch covers may have become clear; the box stays as large, which is never wrong.
  content = content.Union(
      ContentOf(ShownColumns(pixels), x, y)
          .Intersection({0, 0, static_cast<float>(levels[0].width), static_cast<float>(levels[0].height)}));
  ++revision;
}

}  // namespace nocturo
