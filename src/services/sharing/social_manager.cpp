#include "services/sharing/social_manager.h"

namespace nocturo {

void SocialManager::OnCreate() {
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void SocialManager::shareTwitterAtClear(int) {}

void SocialManager::shareLineAtClear(int) {}

}  // namespace nocturo
