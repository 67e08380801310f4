#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage23(ComponentRegistry&);
void RegisterStage24(ComponentRegistry&);
void RegisterStage25(ComponentRegistry&);
void RegisterStage26(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage23(registry);
  RegisterStage24(registry);
  RegisterStage25(registry);
  RegisterStage26(registry);
}

}  // namespace nocturo
