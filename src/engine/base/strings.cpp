/*
 * Holds text helpers that work on bytes without regard to locale, a UTF-8 decoder and encoder, and
 * a shortener for C++ type names.
 */
#include "engine/base/strings.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace nocturo {

std::vector<std::string> SplitWords(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kSpace, start);
    words.emplace_back(text.substr(start, end - start));
    // After the last word `end` is npos, so this search finds nothing and ends the loop.
    start = text.find_first_not_of(kSpace, end);
  }
  return words;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // "Play*" matches "Play" as well as "PlayOneShot", and "*" alone matches every name. A star
  // elsewhere is an ordinary character.
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte and otherwise the
    // sequence's length. 0xE2 gives 3, so its low four bits are kept and two bytes should follow.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7Fu >> length);
    int missing = length - 1;
    // Stops before a byte that does not continue the sequence, so a character after a cut-off one
    // is still read.
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) code = code << 6 | (text[i++] & 0x3F);
    const bool isSound = length != 1 && length <= 4 && missing <= 0 && code <= 0x10FFFF;
    codes.push_back(isSound ? code : U'\uFFFD');
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The cast below keeps only the low byte: for U+20AC two bytes follow, the shifted mask ends
    // in 0xE0, and the first byte is 0xE2.
    const unsigned lead = following == 0 ? 0 : 0xFF80u >> following;
    bytes.push_back(static_cast<char>(lead | code >> (6 * following)));
    while (following-- > 0) bytes.push_back(static_cast<char>(0x80 | (code >> (6 * following) & 0x3F)));
  }
  return bytes;
}

std::string TypeName(const std::type_info& type) {
  // The demangled name comes from malloc, hence std::free. If demangling fails, the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' passes over scopes inside template arguments:
  // "nocturo::Cell<nocturo::Vec2>" becomes "Cell<nocturo::Vec2>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace nocturo
