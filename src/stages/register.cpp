#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
}

}  // namespace nocturo
