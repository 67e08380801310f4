#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace nocturo {

// The words of a text, parted by white space.
std::vector<std::string> SplitWords(std::string_view text);
// Changes ASCII letters only, whatever the locale.
std::string LowerCase(std::string_view text);

// A pattern is a whole name, or the start of one followed by '*'.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The name of a type without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace nocturo
