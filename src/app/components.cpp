/*
 * Builds the registry that main.cpp gives to the engine: the register functions of the six modules
 * fill one local object in turn, and it is returned by value.
 */
#include "app/components.h"

#include "core/register.h"
#include "kit/register.h"
#include "screens/register.h"
#include "services/register.h"
#include "stages/register.h"
#include "text/register.h"

namespace nocturo {

ComponentRegistry GameComponents() {
  ComponentRegistry registry;
  RegisterKitComponents(registry);
  RegisterTextComponents(registry);
  RegisterServicesComponents(registry);
  RegisterCoreComponents(registry);
  RegisterStagesComponents(registry);
  RegisterScreensComponents(registry);
  return registry;
}

}  // namespace nocturo
