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
  const Rect whole{0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
  const Pixel background = ToPixel(frame.frame.background);
  for (const Rect& changed : areas) {
    const Rect area = changed.Intersection(whole);
    if (area.IsEmpty()) continue;
    const std::optional<std::size_t> cover = Covering(frame, area, canvas);
    const auto [left, top, width, height] = area;
    if (!cover) {
      for (int y = static_cast<int>(top); y < static_cast<int>(top + height); ++y) {
        FillRow(canvas.Row(y) + static_cast<int>(left), static_cast<int>(width), background);
      }
    }
    for (std::size_t i = 0; i < frame.frame.quads.size(); ++i) {
      Quad quad = frame.frame.quads[i];
      // Beyond its reach a quad would draw nothing anyway.
      quad.clip = frame.reaches[i].Intersection(area);
      if (quad.clip.IsEmpty()) continue;
      if (i >= cover.value_or(0)) {
        DrawKept(quad, canvas);
      } else if (const std::optional<Level> level = LevelOf(quad)) {
        drawn.Pass(quad, level->revision, level->pixels, canvas);
      }
    }
  }
  drawn.Forget();
}

std::optional<std::size_t> SoftwareRenderer::Covering(const Reaching& frame, const Rect& area, Canvas canvas) {
  for (std::size_t i = frame.frame.quads.size(); i-- > 0;) {
    if (frame.reaches[i].Intersection(area) != area) continue;
    Quad quad = frame.frame.quads[i];
    quad.clip = area;
    const std::optional<Level> level = LevelOf(quad);
    if (level && drawn.Covers(quad, level->revision, level->pixels, canvas)) return i;
  }
  return std::nullopt;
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
