#include "host/draw/texture.h"

#include <algorithm>

namespace nocturo {
namespace {

constexpr int kLastLevel = 5;

}  // namespace

const Pixmap& Texture::Level(int halvings) {
  while (std::ssize(levels) <= halvings) levels.push_back(levels.back().Halved());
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
  levels[0].Paste(Pixmap(patch), x, y);
  ++revision;
}

}  // namespace nocturo
