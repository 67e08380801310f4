#pragma once

#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"

namespace nocturo {

// A menu button's action, after the click that nearly all of them make.
inline Action WithClick(Action action) {
  return [action = std::move(action)] {
    PlaySE(SEConst::s_ok);
    action();
  };
}

}  // namespace nocturo
