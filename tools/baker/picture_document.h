#pragma once

#include <string>

#include "baker/art_library.h"

namespace nocturo {

// An SVG document that stands alone: the symbol, the style sheet and all that the symbol refers to, and nothing more,
// so that it changes only when the picture does. Throws on a reference that is unknown or runs in a circle.
std::string AssemblePicture(const ArtLibrary& library, const ArtElement& symbol);

}  // namespace nocturo
