#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage16(ComponentRegistry&);
void RegisterStage17(ComponentRegistry&);
void RegisterStage18(ComponentRegistry&);
void RegisterStage19(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage16(registry);
  RegisterStage17(registry);
  RegisterStage18(registry);
  RegisterStage19(registry);
}

}  // namespace nocturo
