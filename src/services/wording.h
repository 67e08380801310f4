#pragma once

#include <string>

namespace nocturo {

// A flag as the log spells it.
inline std::string FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace nocturo
