/*
 * Keeps a few advert components bindable: a manager that survives scene loads, an OK button that
 * reports to it, and a page handler that only logs.
 */
#include "screens/adverts/older_adverts.h"

#include "core/flow/stage_manager.h"
#include "core/sound/sound_control.h"
#include "core/tags.h"
#include "services/wording.h"

namespace nocturo {

void ReturnADManager::OnCreate() {
  if (!IsInstance()) return Destroy();
  Owner().KeepAcrossLoads();
}

void ReturnAD::Describe(Schema<ReturnAD>& is) {
  is.Field("ButtonOK", &ReturnAD::ButtonOK);
  is.Handler("OnTapOK", &ReturnAD::OnTapOK);
}

void ReturnAD::OnStart() {
  // The handler holds a Ref and tests it, so a click that comes after this component is gone does
  // nothing.
  ButtonOK->onClick.Add([self = Ref(this)] {
    if (self) self->OnTapOK();
  });
}

void ReturnAD::OnTapOK() {
  PlaySE(SEConst::s_ok);
  // Without a manager the tap still plays its sound.
  if (ReturnADManager* manager = ReturnADManager::Instance()) manager->DestroyPanel();
}

void SelectStageAdManager::Describe(Schema<SelectStageAdManager>& is) {
  is.Field("snapScroll", &SelectStageAdManager::snapScroll, Lookup::Optional);
  is.Handler("onChangePageAdAction", &SelectStageAdManager::onChangePageAdAction);
}

void SelectStageAdManager::OnCreate() { FillByName(snapScroll, "Scroll View"); }

void SelectStageAdManager::onChangePageAdAction() { Log("onChangePageAdAction:" + FlagText(StageManager::isSelected)); }

}  // namespace nocturo
