#include "stages/finale/cutscene_action.h"

#include "core/sound/bgm_manager.h"

namespace nocturo {

void CutsceneAction::OnCreate() {
  StageAction::OnCreate();
  Mask();
  // A retry from the battle arrives with its music still playing.
  BgmManager::Instance()->StopImmediately();
}

}  // namespace nocturo
