#include "playtest/game_state.h"

namespace nocturo {

bool IsMasked() { return false; }

std::vector<std::string> BarEntries() { return {}; }

void PrepareForScene(const std::string&) {}

}  // namespace nocturo
