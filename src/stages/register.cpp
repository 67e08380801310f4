#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage30(ComponentRegistry&);
void RegisterStage30b(ComponentRegistry&);
void RegisterStage31(ComponentRegistry&);
void RegisterStage31b(ComponentRegistry&);
void RegisterStage31c(ComponentRegistry&);
void RegisterStage31Battle(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage30(registry);
  RegisterStage30b(registry);
  RegisterStage31(registry);
  RegisterStage31b(registry);
  RegisterStage31c(registry);
  RegisterStage31Battle(registry);
}

}  // namespace nocturo
