#include "stages/finale/cutscene_action.h"

#include "services/adverts/game_ad_manager.h"

namespace nocturo {

void CutsceneAction::OnCreate() {
  StageAction::OnCreate();
  Mask();
  // A retry from the battle arrives with its music still playing, and the clear of stage 30 with its banner.
  StopMusic();
  GameAdManager::Instance().RemoveBanner();
}

}  // namespace nocturo
