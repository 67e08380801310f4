#pragma once

#include <algorithm>

#include "engine/draw/view.h"

namespace nocturo {

// Enlarges a dialog as far as the scene is wider than the design area. The dialog may outlast a scene that is.
class DialogZoom : public Component {
 public:
  static void Describe(Schema<DialogZoom>& is) { is.Field("largest", &DialogZoom::largest); }

  void OnFrame() override {
    const float zoom = std::min(Screen().visible.width / kDesignSize.x, largest);
    Owner().scale = {zoom, zoom};
  }

 private:
  float largest = 1;
};

}  // namespace nocturo
