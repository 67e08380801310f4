#pragma once

#include "engine/content/registry.h"

namespace nocturo {

// The scene that the game starts in.
inline constexpr char kBootScene[] = "boot";

// Every component of the game.
ComponentRegistry GameComponents();

}  // namespace nocturo
