#pragma once

#include "engine/ui/widgets.h"

namespace nocturo {

// A damage number that rises and then destroys its object.
class DamageAction : public Component {
 public:
  static void Describe(Schema<DamageAction>& is);

  // For the caller to start on a component of its own.
  Routine damage(int dmg) { return Show(this, dmg); }

 private:
  static Routine Show(Ref<DamageAction> self, int dmg);
  void Write(int dmg);
  void Rise();

  Ref<Text> uiDamageText;
  Ref<CanvasGroup> damageCanvas;
  Color colorWhite = kBlack;  // for a blow that did nothing
  Color colorRed{1, 0, 0, 1};
};

}  // namespace nocturo
