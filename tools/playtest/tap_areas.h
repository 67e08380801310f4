#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "host/draw/software_renderer.h"

namespace nocturo {

// Compares what the player sees with where presses land, over the whole screen at one moment. A tappable thing that
// is in sight takes the presses on nearly all that it draws, and a press on a picture drawn on top of another thing
// never reaches that thing behind it.
class TapAreaCheck {
 public:
  TapAreaCheck(Engine& engine, SoftwareRenderer& renderer) : engine(engine), renderer(renderer) {}

  // One line for each fault, the largest first; none if all is well.
  std::vector<std::string> Faults();

 private:
  Engine& engine;
  SoftwareRenderer& renderer;
};

}  // namespace nocturo
