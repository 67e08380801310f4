#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string_view>

#include "engine/host.h"

namespace nocturo {

// The desktop's fonts, as fontconfig knows them, for the characters that the game's own font lacks.
class SystemFonts {
 public:
  SystemFonts() = default;
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  // Of the faces that have the character, the one most like the family and style.
  std::optional<FontFace> FaceWith(char32_t code, std::string_view family, std::string_view style);

 private:
  // Read when first asked, since most runs never need it.
  FcConfig* config = nullptr;
  bool isRead = false;
};

}  // namespace nocturo
