#pragma once

#include <string>

namespace nocturo {

// Covers the screen with a message until the player taps its button. It outlasts scene loads, and takes the place of an
// earlier one.
void ShowAlert(const std::string& title, const std::string& message);

}  // namespace nocturo
