/*
 * Gathers the registration functions of all the stages into one call that passes the same registry
 * to each in turn. The functions are declared here by hand and defined in the stages' own sources,
 * so a new stage needs both a declaration and a call in this list.
 */
#include "stages/register.h"

namespace nocturo {

// Each is defined beside its stage's controller, which nothing else needs to see.
void RegisterStage1(ComponentRegistry&);
void RegisterStage2(ComponentRegistry&);
void RegisterStage3(ComponentRegistry&);
void RegisterStage4(ComponentRegistry&);
void RegisterStage5(ComponentRegistry&);
void RegisterStage6(ComponentRegistry&);
void RegisterStage7(ComponentRegistry&);
void RegisterStage8(ComponentRegistry&);
void RegisterStage9(ComponentRegistry&);
void RegisterStage10(ComponentRegistry&);
void RegisterStage11(ComponentRegistry&);
void RegisterStage12(ComponentRegistry&);
void RegisterStage13(ComponentRegistry&);
void RegisterStage14(ComponentRegistry&);
void RegisterStage15(ComponentRegistry&);
// These declarations must match the definitions in name, parameter and namespace; a mismatch still
// compiles here and fails only when the program is linked.
void RegisterStage16(ComponentRegistry&);
void RegisterStage17(ComponentRegistry&);
void RegisterStage18(ComponentRegistry&);
void RegisterStage19(ComponentRegistry&);
void RegisterStage20(ComponentRegistry&);
void RegisterStage21(ComponentRegistry&);
void RegisterStage22(ComponentRegistry&);
void RegisterStage23(ComponentRegistry&);
void RegisterStage24(ComponentRegistry&);
void RegisterStage25(ComponentRegistry&);
void RegisterStage26(ComponentRegistry&);
void RegisterStage27(ComponentRegistry&);
void RegisterStage28(ComponentRegistry&);
void RegisterStage29(ComponentRegistry&);
void RegisterStage30(ComponentRegistry&);
// A stage with several parts has one function for each part, and each needs its own call below.
void RegisterStage30b(ComponentRegistry&);
void RegisterStage31(ComponentRegistry&);
void RegisterStage31b(ComponentRegistry&);
void RegisterStage31c(ComponentRegistry&);
void RegisterStage31Battle(ComponentRegistry&);

// A function that is declared above but not called here compiles without complaint, and its
// components never reach the registry through this path. The registry is only borrowed, by
// reference, for the length of the call.
void RegisterStagesComponents(ComponentRegistry& registry) {
  // In order of play.
  RegisterStage1(registry);
  RegisterStage2(registry);
  RegisterStage3(registry);
  RegisterStage4(registry);
  RegisterStage5(registry);
  RegisterStage6(registry);
  RegisterStage7(registry);
  RegisterStage8(registry);
  RegisterStage9(registry);
  RegisterStage10(registry);
  RegisterStage11(registry);
  RegisterStage12(registry);
  RegisterStage13(registry);
  RegisterStage14(registry);
  RegisterStage15(registry);
  RegisterStage16(registry);
  RegisterStage17(registry);
  RegisterStage18(registry);
  RegisterStage19(registry);
  RegisterStage20(registry);
  RegisterStage21(registry);
  RegisterStage22(registry);
  RegisterStage23(registry);
  RegisterStage24(registry);
  RegisterStage25(registry);
  RegisterStage26(registry);
  RegisterStage27(registry);
  RegisterStage28(registry);
  RegisterStage29(registry);
  RegisterStage30(registry);
  RegisterStage30b(registry);
  RegisterStage31(registry);
  RegisterStage31b(registry);
  RegisterStage31c(registry);
  RegisterStage31Battle(registry);
}

}  // namespace nocturo
