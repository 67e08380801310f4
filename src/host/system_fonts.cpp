/*
 * Finds the installed face that best fits one character, a family and a style, and returns its
 * file and index. The first request loads the fontconfig configuration, which later requests share
 * and the destructor frees. Each request builds a pattern, lets fontconfig complete and match it,
 * and then checks the match before trusting it.
 */
#include "host/system_fonts.h"

#include <memory>
#include <string>
#include <utility>

namespace nocturo {
namespace {

template <typename Object>
auto Own(Object* object, void (*destroy)(Object*)) {
  return std::unique_ptr<Object, void (*)(Object*)>(object, destroy);
}

const FcChar8* Chars(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

}  // namespace

SystemFonts::~SystemFonts() {
  if (config) FcConfigDestroy(config);
}

std::optional<FontFace> SystemFonts::FaceWith(char32_t code, std::string_view family, std::string_view style) {
  // The flag is set even if loading fails, so a failed load is not tried again and later calls
  // return nullopt at once.
  if (!std::exchange(isRead, true)) config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;

  const auto wanted = Own(FcPatternCreate(), FcPatternDestroy);
  const auto characters = Own(FcCharSetCreate(), FcCharSetDestroy);
  FcCharSetAddChar(characters.get(), code);
  // Fontconfig weighs the characters before the family, so the family decides only among faces that have it.
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
  if (!family.empty()) FcPatternAddString(wanted.get(), FC_FAMILY, Chars(std::string(family)));
  if (!style.empty()) FcPatternAddString(wanted.get(), FC_STYLE, Chars(std::string(style)));
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have been made on the pattern first.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const auto match = Own(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
  FcCharSet* has = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  // A match is only the nearest face and may still lack the character, so its own character set is
  // asked.
  if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
      !FcCharSetHasChar(has, code) || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace nocturo
