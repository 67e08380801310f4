#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage20(ComponentRegistry&);
void RegisterStage21(ComponentRegistry&);
void RegisterStage22(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage20(registry);
  RegisterStage21(registry);
  RegisterStage22(registry);
}

}  // namespace nocturo
