#include "services/register.h"

#include "engine/content/registry.h"
#include "services/adverts/ad_manager.h"
#include "services/sharing/social_manager.h"

namespace nocturo {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<ADManager>();
  registry.Add<SocialManager>();
}
void RegisterServicesComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo
