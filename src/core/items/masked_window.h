#pragma once

#include "engine/ui/image.h"

namespace nocturo {

// Keeps taps and drags from the room and the bar while a sequence plays. Calls are not counted: one Hide undoes any
// number of Shows.
class MaskedWindow : public Component {
 public:
  static void Describe(Schema<MaskedWindow>& is) {
    is.Field("maskImage", &MaskedWindow::maskImage, Lookup::ByType);
    is.Handler("Show", &MaskedWindow::Show);
    is.Handler("Hide", &MaskedWindow::Hide);
  }

  void Show() { maskImage->hit = true; }
  void Hide() { maskImage->hit = false; }
  bool IsBlocking() const { return maskImage->hit && maskImage->Owner().IsActive(); }

 private:
  Ref<Image> maskImage;
};

}  // namespace nocturo
