#pragma once

// Bytes written as text. A std::string carries the bytes.

#include <string>
#include <string_view>

namespace nocturo {

// The standard alphabet, with padding and without line breaks.
std::string ToBase64(std::string_view bytes);
// Skips white space. Throws std::invalid_argument for text that is not Base64.
std::string FromBase64(std::string_view text);

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// A version-4 UUID as 32 hexadecimal digits. It must differ between players, so the game's seed has no part in it.
std::string NewUuid();

}  // namespace nocturo
