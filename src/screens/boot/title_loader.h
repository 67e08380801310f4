#pragma once

#include "engine/ui/widgets.h"

namespace nocturo {

// Blinks the loading text until the title has replaced the boot scene.
class TitleLoader : public Component {
 public:
  static void Describe(Schema<TitleLoader>& is);

  void OnStart() override;

 private:
  void textBlink();

  Ref<CanvasGroup> textLoadingCG;
};

}  // namespace nocturo
