#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage6(ComponentRegistry&);
void RegisterStage7(ComponentRegistry&);
void RegisterStage8(ComponentRegistry&);
void RegisterStage9(ComponentRegistry&);
void RegisterStage10(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage6(registry);
  RegisterStage7(registry);
  RegisterStage8(registry);
  RegisterStage9(registry);
  RegisterStage10(registry);
}

}  // namespace nocturo
