#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "host/draw/software_renderer.h"

namespace nocturo {

// Compares what the player sees with where presses land, over the whole screen at one moment. A tappable thing that
// is in sight takes the presses on what it draws, a press on a picture drawn on top of another thing never reaches
// that thing behind it, a tap area reaches only a fingertip's margin past what its thing draws, and nothing in the room
// is drawn over a clue.
class TapAreaCheck {
 public:
  // `seeThrough` names objects whose pictures are meant to let presses through to what lies behind them, such as
  // sparks over what was just hit; their descendants do too. `clues` names the pictures of thought and speech
  // bubbles, hint hands and clue cards.
  TapAreaCheck(Engine& engine, SoftwareRenderer& renderer, std::vector<std::string> seeThrough,
               std::set<std::string> clues)
      : engine(engine), renderer(renderer), seeThrough(std::move(seeThrough)), clues(std::move(clues)) {}

  // One line for each fault, the largest first; none if all is well.
  std::vector<std::string> Faults() const;
  // The same for clues alone, while the mask is up: the mask lets the room be seen, and swallows every press.
  std::vector<std::string> CoveredClues(const Object& mask) const;

 private:
  Engine& engine;
  SoftwareRenderer& renderer;
  std::vector<std::string> seeThrough;
  std::set<std::string> clues;
};

}  // namespace nocturo
