/*
 * Turns raw bytes into Base64 or hexadecimal text and Base64 back into bytes, leaving the Base64
 * arithmetic to OpenSSL's block functions. NewUuid builds on ToHex.
 */
#include "engine/base/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>

namespace nocturo {
namespace {

using Block = int (*)(unsigned char*, const unsigned char*, int);

// The output's length, or a negative number for input that is refused.
int Convert(Block convert, std::string_view input, std::string& output) {
  return convert(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // The extra byte is for the NUL that EVP_EncodeBlock writes after the text. Four input bytes
  // reserve 9 characters, and the resize leaves 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(Convert(EVP_EncodeBlock, bytes, text));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // Any '=' must belong to the padding at the end. Without one, find answers npos, which passes
  // the comparison.
  const bool isWellPadded = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;
  const bool isInAlphabet =
      std::ranges::all_of(digits, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; });

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!isWellPadded || !isInAlphabet || Convert(EVP_DecodeBlock, digits, bytes) < 0) {
    throw std::invalid_argument("the text is not Base64");
  }
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to three bytes, and cutting two
  // leaves "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // Taken as unsigned, a byte from 0x80 up cannot be formatted as a negative number.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string NewUuid() {
  std::random_device entropy;
  std::string bytes(16, '\0');
  for (char& byte : bytes) byte = static_cast<char>(entropy());
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // the version
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // the variant
  return ToHex(bytes);
}

}  // namespace nocturo
