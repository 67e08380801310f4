#pragma once

#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"
#include "engine/scene/world.h"

namespace nocturo {

// A menu button's action, after the click that nearly all of them make.
inline Action WithClick(Action action) {
  return [action = std::move(action)] {
    PlaySE(SEConst::s_ok);
    action();
  };
}

// Leaves the click a moment to be heard before the scene changes.
inline Routine LoadSceneAfterClick(std::string sceneName) {
  co_await Seconds(0.1f);
  LoadScene(std::move(sceneName));
}

}  // namespace nocturo
