#include "host/draw/software_renderer.h"

#include <algorithm>

#include "host/draw/blend.h"
#include "host/draw/image_codec.h"
#include "host/draw/rasteriser.h"

namespace nocturo {

std::optional<Bitmap> SoftwareRenderer::Decode(std::string_view bytes, int maxPixels) {
  return DecodeImage(bytes, maxPixels);
}

std::string SoftwareRenderer::Encode(const Bitmap& bitmap, ImageFormat format) { return EncodeImage(bitmap, format); }

TextureId SoftwareRenderer::CreateTexture(const Bitmap& bitmap) {
  textures.emplace(++lastId, bitmap);
  return lastId;
}

void SoftwareRenderer::UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) {
  Texture* found = FindTexture(texture);
  if (found && found->Update(x, y, patch)) ++updates;
}

Pixmap SoftwareRenderer::Draw(const DrawList& frame) {
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y), ToPixel(frame.background));
  for (const Quad& quad : frame.quads) DrawKept(quad, canvas);
  drawn.Forget();
  return canvas;
}

void SoftwareRenderer::Redraw(const Reaching& frame, std::span<const Rect> areas, Canvas canvas) {
  // Rows drawn from the same quad are drawn together, and so are those of a band too short to be worth a pass over
  // the quads of its own: from the lowest quad that any of them shows.
  constexpr std::size_t kFewestRows = 16;
  const Rect whole{0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
  for (const Rect& changed : areas) {
    const Rect area = changed.Intersection(whole);
    if (area.IsEmpty()) continue;
    FindFirstShown(frame, area, canvas);
    if (firstShown.empty()) continue;
    std::size_t top = 0;
    std::ptrdiff_t first = firstShown[0];
    for (std::size_t row = 1; row <= firstShown.size(); ++row) {
      if (row < firstShown.size() && (firstShown[row] == first || row - top < kFewestRows)) {
        first = std::min(first, firstShown[row]);
        continue;
      }
      const Rect band{area.x, area.y + static_cast<float>(top), area.width, static_cast<float>(row - top)};
      DrawFrom(frame, band, first, canvas);
      if (row < firstShown.size()) first = firstShown[row];
      top = row;
    }
  }
  drawn.Forget();
}

void SoftwareRenderer::DrawFrom(const Reaching& frame, const Rect& area, std::ptrdiff_t first, Canvas canvas) {
  const auto [left, top, width, height] = area;
  if (first == kBackground) {
    const Pixel background = ToPixel(frame.frame.background);
    for (int y = static_cast<int>(top); y < static_cast<int>(top + height); ++y) {
      FillRow(canvas.Row(y) + static_cast<int>(left), static_cast<int>(width), background);
    }
  }
  for (std::size_t i = 0; i < frame.frame.quads.size(); ++i) {
    Quad quad = frame.frame.quads[i];
    // Beyond its reach a quad would draw nothing anyway.
    quad.clip = frame.reaches[i].Intersection(area);
    if (quad.clip.IsEmpty()) continue;
    if (static_cast<std::ptrdiff_t>(i) >= first) {
      DrawKept(quad, canvas);
    } else if (const std::optional<Level> level = LevelOf(quad)) {
      drawn.Pass(quad, level->revision, level->pixels, canvas);
    }
  }
}

void SoftwareRenderer::FindFirstShown(const Reaching& frame, const Rect& area, Canvas canvas) {
  const auto rows = static_cast<std::size_t>(area.height);
  firstShown.assign(rows, kBackground);
  std::size_t uncovered = rows;
  for (std::size_t i = frame.frame.quads.size(); i-- > 0 && uncovered > 0;) {
    const Rect reach = frame.reaches[i].Intersection(area);
    if (reach.IsEmpty() || reach.x != area.x || reach.width != area.width) continue;
    Quad quad = frame.frame.quads[i];
    quad.clip = reach;
    const std::optional<Level> level = LevelOf(quad);
    if (!level) continue;
    covered.assign(static_cast<std::size_t>(reach.height), 0);
    drawn.MarkCovered(quad, level->revision, level->pixels, canvas, covered);
    const auto from = static_cast<std::size_t>(reach.y - area.y);
    for (std::size_t row = 0; row < covered.size(); ++row) {
      if (!covered[row] || firstShown[from + row] != kBackground) continue;
      firstShown[from + row] = static_cast<std::ptrdiff_t>(i);
      --uncovered;
    }
  }
}

Rect SoftwareRenderer::Reach(const Quad& quad) {
  Texture* texture = FindTexture(quad.texture);
  // A texture that has gone may have shown anything.
  if (!texture) return nocturo::Reach(quad);
  return nocturo::Reach(quad, texture->Visible(texture->LevelFor(quad)));
}

void SoftwareRenderer::AddReach(const Quad& quad, Reaches& reaches) {
  const Rect whole = Reach(quad);
  Texture* texture = FindTexture(quad.texture);
  if (!texture) return reaches.Add(whole);
  bands.clear();
  // A level is made only for a quad that may show.
  if (!whole.IsEmpty()) AddBands(quad, whole, texture->Level(texture->LevelFor(quad)), bands);
  reaches.Add(whole, bands, texture->Revision());
}

int SoftwareRenderer::RevisionOf(const Quad& quad) {
  const Texture* texture = FindTexture(quad.texture);
  return texture ? texture->Revision() : -1;
}

bool SoftwareRenderer::AddChanges(const Quad& quad, int since, std::vector<Rect>& areas) {
  const Texture* texture = FindTexture(quad.texture);
  if (!texture) return false;
  const std::optional<std::vector<Rect>> changed = texture->ChangedSince(since, texture->LevelFor(quad));
  if (!changed) return false;
  for (const Rect& uv : *changed) areas.push_back(nocturo::Reach(quad, uv));
  return true;
}

void SoftwareRenderer::DrawQuad(const Quad& quad, Canvas canvas) {
  if (const std::optional<Level> level = LevelOf(quad)) Rasterise(quad, level->pixels, canvas);
}

std::optional<SoftwareRenderer::Level> SoftwareRenderer::LevelOf(const Quad& quad) {
  if (quad.texture == kNoTexture) return Level{};
  Texture* texture = FindTexture(quad.texture);
  if (!texture) return std::nullopt;
  return Level{&texture->Level(texture->LevelFor(quad)), texture->Revision()};
}

void SoftwareRenderer::DrawKept(const Quad& quad, Canvas canvas) {
  if (const std::optional<Level> level = LevelOf(quad)) drawn.Rasterise(quad, level->revision, level->pixels, canvas);
}

Texture* SoftwareRenderer::FindTexture(TextureId texture) {
  const auto found = textures.find(texture);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace nocturo
