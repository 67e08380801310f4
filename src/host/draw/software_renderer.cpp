/*
 * Draws quads onto pixels in memory, from textures kept by id. Draw blends each quad in list order
 * over a fresh canvas, while Redraw repaints areas of a canvas that already holds a frame. For an
 * area, DrawArea goes through the quads twice: from the top down to learn what is covered, then
 * from the bottom up to blend what remains. Reach, AddReach and AddChanges tell callers which
 * areas a quad or an update of its texture may touch. Drawing goes through LevelOf, which turns
 * away quads that cannot be drawn.
 */
#include "host/draw/software_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "host/draw/blend.h"
#include "host/draw/image_codec.h"
#include "host/draw/rasteriser.h"

namespace nocturo {

std::optional<Bitmap> SoftwareRenderer::Decode(std::string_view bytes, int maxPixels) {
  return DecodeImage(bytes, maxPixels);
}

std::string SoftwareRenderer::Encode(const Bitmap& bitmap, ImageFormat format) { return EncodeImage(bitmap, format); }

TextureId SoftwareRenderer::CreateTexture(const Bitmap& bitmap) {
  // Counting up first keeps kNoTexture from being given out, and a freed id is not used again.
  textures.emplace(++lastId, bitmap);
  return lastId;
}

void SoftwareRenderer::UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) {
  Texture* found = FindTexture(texture);
  if (found && found->Update(x, y, patch)) ++updates;
}

Pixmap SoftwareRenderer::Draw(const DrawList& frame) {
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y), ToPixel(frame.background));
  for (const Quad& quad : frame.quads) DrawQuad(quad, canvas, Pictures::kKept);
  drawn.Forget();
  return canvas;
}

void SoftwareRenderer::Redraw(const Reaching& frame, std::span<const Rect> areas, Canvas canvas) {
  const Rect whole{0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
  for (const Rect& changed : areas) {
    // DrawArea writes to canvas rows without checking bounds, so the area is cut to the canvas
    // first.
    const Rect area = changed.Intersection(whole);
    if (!area.IsEmpty()) DrawArea(frame, area, canvas);
  }
  drawn.Forget();
}

void SoftwareRenderer::DrawArea(const Reaching& frame, const Rect& area, Canvas canvas) {
  const auto left = static_cast<int>(area.x);
  const auto right = static_cast<int>(area.x + area.width);
  covered.assign(static_cast<std::size_t>(area.height), {left, left});
  laid.clear();
  hidden.clear();
  // From the top down, each quad is given what those above it cover of its rows.
  for (std::size_t i = frame.frame.quads.size(); i-- > 0;) {
    Quad quad = frame.frame.quads[i];
    // Beyond its reach a quad would draw nothing anyway.
    quad.clip = frame.reaches[i].Intersection(area);
    if (quad.clip.IsEmpty()) continue;
    const std::optional<Level> level = LevelOf(quad);
    if (!level) continue;
    // A clip from y 30 to 34 in an area that starts at y 20 takes entries 10 to 13 of `covered`.
    const std::span<Pixmap::Columns> rows(covered.data() + static_cast<std::ptrdiff_t>(quad.clip.y - area.y),
                                          static_cast<std::size_t>(quad.clip.height));
    const auto [clipLeft, clipRight] =
        Pixmap::Columns{static_cast<int>(quad.clip.x), static_cast<int>(quad.clip.x + quad.clip.width)};
    const bool isHidden = std::ranges::all_of(
        rows, [&](const Pixmap::Columns& above) { return above.left <= clipLeft && above.right >= clipRight; });
    // The place in `hidden` is noted before this quad's rows are added, and as an index, because
    // the vector may move when it grows.
    laid.push_back({quad, *level, hidden.size(), isHidden});
    if (isHidden) continue;
    // Copied before AddOpaque is handed the same rows to widen, or the quad would count as hidden
    // by itself.
    hidden.insert(hidden.end(), rows.begin(), rows.end());
    drawn.AddOpaque(quad, level->revision, level->pixels, canvas, rows);
  }
  const Pixel background = ToPixel(frame.frame.background);
  for (std::size_t row = 0; row < covered.size(); ++row) {
    Pixel* line = canvas.Row(static_cast<int>(area.y) + static_cast<int>(row));
    // With columns 10 to 50 in the area and 20 to 30 covered, this fills 10 to 20 and 30 to 50.
    AroundHidden(left, right, covered[row], [&](int from, int to) { FillRow(line + from, to - from, background); });
  }
  for (auto quad = laid.rbegin(); quad != laid.rend(); ++quad) {
    const auto [drawing, level, firstHidden, isHidden] = *quad;
    if (isHidden) {
      drawn.Pass(drawing, level.revision, level.pixels, canvas);
    } else {
      drawn.Rasterise(drawing, level.revision, level.pixels, canvas,
                      Hidden(hidden).subspan(firstHidden, static_cast<std::size_t>(drawing.clip.height)));
    }
  }
}

Rect SoftwareRenderer::Reach(const Quad& quad) {
  if (!IsDrawable(quad)) return {};
  // A plain quad finds no texture either, since kNoTexture is not an id in the map, and so gets
  // its whole reach.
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
  // Revisions count up from 0, so -1 cannot be mistaken for one.
  return texture ? texture->Revision() : -1;
}

bool SoftwareRenderer::AddChanges(const Quad& quad, int since, std::vector<Rect>& areas) {
  const Texture* texture = FindTexture(quad.texture);
  if (!texture) return false;
  const std::optional<std::vector<Rect>> changed = texture->ChangedSince(since, texture->LevelFor(quad));
  // Nothing has been added to `areas` by this point, so an answer of false leaves them as they
  // were.
  if (!changed) return false;
  for (const Rect& uv : *changed) areas.push_back(nocturo::Reach(quad, uv));
  return true;
}

void SoftwareRenderer::DrawQuad(const Quad& quad, Canvas canvas, Pictures pictures) {
  const std::optional<Level> level = LevelOf(quad);
  if (!level) return;
  if (pictures == Pictures::kKept) return drawn.Rasterise(quad, level->revision, level->pixels, canvas);
  Rasterise(quad, level->pixels, canvas);
}

bool SoftwareRenderer::IsDrawable(const Quad& quad) {
  if (IsFinite(quad)) return true;
  if (!std::exchange(hasToldOfBadQuad, true)) {
    const Vec2 corner = quad.corners[0].position;
    Report(fmt::format("A quad with a corner that is not a finite number is not drawn: texture {}, first corner {} {}",
                       quad.texture, corner.x, corner.y));
  }
  return false;
}

std::optional<SoftwareRenderer::Level> SoftwareRenderer::LevelOf(const Quad& quad) {
  if (!IsDrawable(quad)) return std::nullopt;
  // Null pixels mean plain colour, which is still drawn; no level at all means that the quad is
  // skipped.
  if (quad.texture == kNoTexture) return Level{};
  Texture* texture = FindTexture(quad.texture);
  if (!texture) return std::nullopt;
  // The pointer outlasts the making of further levels, since a deque does not move its elements
  // when it grows at the end. A pointer to a smaller level does not outlast an update that changes
  // the texture.
  return Level{&texture->Level(texture->LevelFor(quad)), texture->Revision()};
}

Texture* SoftwareRenderer::FindTexture(TextureId texture) {
  const auto found = textures.find(texture);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace nocturo
