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
  // `seeThrough` names objects whose pictures are meant to let presses through to what lies behind them, such as
  // sparks over what was just hit; their descendants do too.
  TapAreaCheck(Engine& engine, SoftwareRenderer& renderer, std::vector<std::string> seeThrough = {})
      : engine(engine), renderer(renderer), seeThrough(std::move(seeThrough)) {}

  // One line for each fault, the largest first; none if all is well.
  std::vector<std::string> Faults() const;

 private:
  Engine& engine;
  SoftwareRenderer& renderer;
  std::vector<std::string> seeThrough;
};

}  // namespace nocturo
