/*
 * Halts the tween filed under TweenId for a drag and lets it run on afterwards from the place
 * noted in originPos.
 */
#include "core/gimmicks/put_obj_action.h"

namespace nocturo {

void PutObjAction::Describe(Schema<PutObjAction>& is) {
  is.Field("imgKemuri", &PutObjAction::imgKemuri, Lookup::Optional);
  is.Field("id", &PutObjAction::id);
  is.Field("ObjDirection", &PutObjAction::ObjDirection);
  is.Field("ObjType", &PutObjAction::ObjType);
  is.Field("objImage", &PutObjAction::objImage, Lookup::Optional);
  is.Handler("ShowKemuriImage", &PutObjAction::ShowKemuriImage);
  is.Handler("HideKemuriImage", &PutObjAction::HideKemuriImage);
}

void PutObjAction::PauseMove(Vec2 worldPosition) {
  Tween::WithId(TweenId).Pause();
  originPos = worldPosition;
}

void PutObjAction::ResumeMove() {
  Tween::WithId(TweenId).Resume();
  // The drag has moved the object meanwhile. PauseMove must have come first, or originPos is not
  // the place it left.
  Owner().SetWorldPosition(originPos);
}

}  // namespace nocturo
