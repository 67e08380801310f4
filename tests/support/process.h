/*
 * Build-time paths of the two programs that tests can start.
 */
#pragma once

#include "desktop/process.h"

namespace nocturo {

inline constexpr char kGame[] = NOCTURO_BUILD_DIR "/nocturo";
inline constexpr char kPlaytest[] = NOCTURO_BUILD_DIR "/playtest";

}  // namespace nocturo
