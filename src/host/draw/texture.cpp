#include "host/draw/texture.h"

#include <algorithm>

#include "host/draw/blend.h"

namespace nocturo {
namespace {

constexpr int kLastLevel = 5;

// The columns of a row that are not wholly clear, from the first to the last; none in a clear row.
Pixmap::Columns ShownColumnsOf(const Pixel* pixels, int width) {
  const Pixel* first = std::find_if(pixels, pixels + width, [](Pixel pixel) { return pixel != 0; });
  if (first == pixels + width) return {width, 0};
  const Pixel* last = pixels + width;
  while (last[-1] == 0) --last;
  return {static_cast<int>(first - pixels), static_cast<int>(last - pixels)};
}

std::vector<Pixmap::Columns> ShownColumns(const Pixmap& pixmap) {
  std::vector<Pixmap::Columns> shown;
  shown.reserve(pixmap.height);
  for (int row = 0; row < pixmap.height; ++row) shown.push_back(ShownColumnsOf(pixmap.Row(row), pixmap.width));
  return shown;
}

// Marks the texels of rows [from, to) at which a filter sees one colour, a row at a time.
void MarkFlat(Pixmap& pixmap, int from, int to) {
  if (pixmap.flat.empty()) return;
  for (int row = std::max(from, 0); row < std::min(to, pixmap.height - 1); ++row) {
    MarkFlatRow(pixmap.Row(row), pixmap.Row(row + 1), pixmap.width - 1,
                pixmap.flat.data() + std::ptrdiff_t{row} * pixmap.flatWords);
  }
}

void MarkFlat(Pixmap& pixmap) {
  pixmap.flat.clear();
  if (pixmap.width < 2 || pixmap.height < 2) return;
  pixmap.flatWords = (pixmap.width - 1 + 63) / 64;
  pixmap.flat.resize(static_cast<std::size_t>(pixmap.flatWords) * (pixmap.height - 1));
  MarkFlat(pixmap, 0, pixmap.height - 1);
}

// The columns at which two rows differ, from the first to just after the last; none if they are alike.
Pixmap::Columns Unlike(const Pixel* row, const Pixel* other, int width) {
  const auto [first, unused] = std::mismatch(row, row + width, other);
  if (first == row + width) return {width, 0};
  int last = width;
  while (row[last - 1] == other[last - 1]) --last;
  return {static_cast<int>(first - row), last};
}

Rect ToRect(const ShownBox& box) {
  if (box.IsEmpty()) return {};
  return {static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.right - box.left),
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
  content = ToRect(ShownAcross(levels[0].shown, 0, levels[0].height - 1));
}

Rect Texture::Visible(int halvings) const {
  // A texel of that level holds 2^halvings of the full size, and a filtered sample reaches into its neighbour.
  return content.IsEmpty() ? Rect{} : Seen(content, static_cast<float>(2 << halvings));
}

Rect Texture::Seen(const Rect& texels, float margin) const {
  // Far enough for any quad, and near enough to keep the precision of a float.
  constexpr float kUnbounded = 256;
  const auto width = static_cast<float>(levels[0].width);
  const auto height = static_cast<float>(levels[0].height);
  const float left = texels.x - margin <= 0 ? -kUnbounded : (texels.x - margin) / width;
  const float top = texels.y - margin <= 0 ? -kUnbounded : (texels.y - margin) / height;
  const float right = texels.Right() + margin >= width ? kUnbounded : (texels.Right() + margin) / width;
  const float bottom = texels.Bottom() + margin >= height ? kUnbounded : (texels.Bottom() + margin) / height;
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

bool Texture::Update(int x, int y, const Bitmap& patch) {
  // The rows of a band of changes; a band is as wide as the changes in its rows.
  constexpr int kBandRows = 8;
  Pixmap& full = levels[0];
  const int left = std::max(x, 0);
  const int right = std::min(x + patch.width, full.width);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + patch.height, full.height);
  std::vector<Rect> changed;
  std::vector<Pixel> patched(std::max(right - left, 0));
  for (int band = top; band < bottom; band += kBandRows) {
    ShownBox box{right, left, bottom, top};
    for (int row = band; row < std::min(band + kBandRows, bottom); ++row) {
      Pixel* texels = full.Row(row) + left;
      const std::size_t at = static_cast<std::size_t>(row - y) * patch.width + (left - x);
      ToPixels(patch.pixels.data() + 4 * at, patched.size(), patched.data());
      const Pixmap::Columns unlike = Unlike(texels, patched.data(), right - left);
      if (unlike.left >= unlike.right) continue;
      std::copy(patched.begin() + unlike.left, patched.begin() + unlike.right, texels + unlike.left);
      full.shown[row] = ShownColumnsOf(full.Row(row), full.width);
      box = {std::min(box.left, left + unlike.left), std::max(box.right, left + unlike.right), std::min(box.top, row),
             row + 1};
    }
    if (box.IsEmpty()) continue;
    // The flat texels of a row look at the one below too.
    MarkFlat(full, box.top - 1, box.bottom);
    changed.push_back(ToRect(box));
    // What changed may have become clear; the box stays as large, which is never wrong.
    content = content.Union(ToRect(ShownAcross(full.shown, box.top, box.bottom - 1)).Intersection(changed.back()));
  }
  if (changed.empty()) return false;
  levels.resize(1);
  ++revision;
  while (!changes.empty() && changes.front().revision <= revision - kKeptRevisions) changes.pop_front();
  for (const Rect& texels : changed) changes.push_back({revision, texels});
  return true;
}

std::optional<std::vector<Rect>> Texture::ChangedSince(int since, int halvings) const {
  if (since < revision - kKeptRevisions || since > revision) return std::nullopt;
  // A sample reads the texels at and after it, so that at full size, a texel changes what lies within half a texel of
  // it, give or take the rounding of the sample; at a smaller level, a texel of its own holds those that changed.
  const float margin = halvings == 0 ? 1 : static_cast<float>(2 << halvings);
  std::vector<Rect> seen;
  for (const Change& change : changes) {
    if (change.revision > since) seen.push_back(Seen(change.texels, margin));
  }
  return seen;
}

}  // namespace nocturo
