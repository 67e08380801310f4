#pragma once

#include "engine/scene/component.h"

namespace nocturo {

// A marker that scenes may carry. It does nothing.
class LocalPositionPrinter : public Component {};

}  // namespace nocturo
