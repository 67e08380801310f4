/*
 * Shows a damage number in two steps a frame apart: Write fills in the text, then Rise starts the
 * tween whose completion destroys the object.
 */
#include "core/effects/damage_action.h"

namespace nocturo {

namespace {

constexpr float kRiseHeight = 150;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

void DamageAction::Describe(Schema<DamageAction>& is) {
  is.Field("uiDamageText", &DamageAction::uiDamageText, Lookup::Optional);
  is.Field("damageCanvas", &DamageAction::damageCanvas, Lookup::Optional);
  is.Field("colorWhite", &DamageAction::colorWhite);
  is.Field("colorRed", &DamageAction::colorRed);
}

Routine DamageAction::Show(Ref<DamageAction> self, int dmg) {
  self->Write(dmg);
  co_await NextFrame();
  // The component may be gone after the wait, which is why self is tested again.
  if (self) self->Rise();
  co_await NextFrame();
}

void DamageAction::Write(int dmg) {
  if (!uiDamageText) uiDamageText = Owner().Require<Text>();
  if (!damageCanvas) damageCanvas = Owner().GetOrAdd<CanvasGroup>();
  uiDamageText->text = std::to_string(dmg);
  uiDamageText->color = dmg == 0 ? colorWhite : colorRed;
  damageCanvas->alpha = 1;
}

void DamageAction::Rise() {
  // y shrinks upwards: from 400 the number moves to 250 in half a second.
  MoveY(Owner(), Owner().position.y - kRiseHeight, kRiseSeconds)
      .OnComplete([object = Ref(&Owner()), canvas = damageCanvas] {
        canvas->alpha = 0;
        object->Destroy();
      });
}

}  // namespace nocturo
