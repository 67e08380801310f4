#pragma once

#include "host/draw/software_renderer.h"
#include "playtest/player.h"

namespace nocturo {

// Writes what is on the screen to PNG files.
class Photographer {
 public:
  Photographer(Engine& engine, SoftwareRenderer& renderer, Player& player)
      : engine(engine), renderer(renderer), player(player) {}

  void Shot(const std::filesystem::path& file);
  // Half-size frames that many seconds apart, in rows.
  void Film(const std::filesystem::path& file, int count, double seconds);
  // The pages of the paged view side by side. It slides the view by hand, so that no time passes.
  void Pages(const std::filesystem::path& file);

 private:
  Pixmap Draw() { return renderer.Draw(engine.BuildFrame()); }

  Engine& engine;
  SoftwareRenderer& renderer;
  Player& player;
};

}  // namespace nocturo
