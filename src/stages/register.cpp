#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage2(ComponentRegistry&);
void RegisterStage3(ComponentRegistry&);
void RegisterStage4(ComponentRegistry&);
void RegisterStage5(ComponentRegistry&);
void RegisterStage11(ComponentRegistry&);
void RegisterStage12(ComponentRegistry&);
void RegisterStage13(ComponentRegistry&);
void RegisterStage14(ComponentRegistry&);
void RegisterStage15(ComponentRegistry&);
void RegisterStage27(ComponentRegistry&);
void RegisterStage28(ComponentRegistry&);
void RegisterStage29(ComponentRegistry&);

void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage2(registry);
  RegisterStage3(registry);
  RegisterStage4(registry);
  RegisterStage5(registry);
  RegisterStage11(registry);
  RegisterStage12(registry);
  RegisterStage13(registry);
  RegisterStage14(registry);
  RegisterStage15(registry);
  RegisterStage27(registry);
  RegisterStage28(registry);
  RegisterStage29(registry);
}

}  // namespace nocturo
