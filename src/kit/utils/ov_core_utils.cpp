/*
 * Forwards app and device requests to static methods of a Java class through the Android bridge,
 * and does the MD5, XOR and Encrypter work natively. Requests go through Call, or through
 * CallWithActivity when the Java method takes the current activity. Those wrapped in ResultOr turn
 * an exception into a fallback value, and the others let it pass. Encrypter's Base64 methods put a
 * text encoding step between the string and its Base64 form.
 */
#include "kit/utils/ov_core_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/bridge.h"
#include "engine/engine.h"
#include "kit/errors.h"

namespace nocturo {
namespace {

using Encoding = OVCoreUtils::Encrypter::Encoding;

constexpr const char* kUnknown = "unknown";

BridgeValue Call(const char* method, const BridgeArguments& arguments = {}) {
  return AndroidBridge().CallStatic(OVCoreUtils::JAVA_CLASS, method, arguments);
}

BridgeValue CallWithActivity(const char* method, BridgeArguments arguments = {}) {
  // The activity must be the first argument: {packageName} is sent as {activity, packageName}. The
  // list is taken by value, so the caller's own stays as it was.
  arguments.insert(arguments.begin(), AndroidBridge().CurrentActivity());
  return Call(method, arguments);
}

template <class T>
T ResultOr(T fallback, const std::function<BridgeValue()>& call) {
  try {
    // The conversion is inside the try too, so an exception from As gives the fallback just as a
    // failed call does.
    return call().As<T>();
  } catch (const std::exception&) {
    return fallback;
  }
}

char32_t LastCharacter(Encoding oneByteEncoding) { return oneByteEncoding == Encoding::Ascii ? 0x7f : 0xff; }

std::string TextToBytes(Encoding encoding, const std::string& text) {
  if (encoding == Encoding::Utf8) return text;
  std::string bytes;
  // With Latin1, é (U+00E9) is within 0xff and becomes the byte E9. With Ascii it is above 0x7f
  // and becomes '?'.
  for (const char32_t code : DecodeUtf8(text)) bytes += code <= LastCharacter(encoding) ? static_cast<char>(code) : '?';
  return bytes;
}

std::optional<std::string> BytesToText(Encoding encoding, const std::string& bytes) {
  std::u32string characters;
  if (encoding == Encoding::Utf8) {
    characters = DecodeUtf8(bytes);
  } else {
    // The byte must be unsigned: E9 has to become U+00E9, and a signed char would turn it into a
    // huge code.
    for (const unsigned char byte : bytes) characters += byte;
  }
  std::string text = EncodeUtf8(characters);
  // Encoding the text again must give the same bytes, or they were no text in this encoding. The
  // byte E9 read as Ascii becomes é, comes back as '?', and is refused.
  if (TextToBytes(encoding, text) != bytes) return std::nullopt;
  return text;
}

}  // namespace

void OVCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
  // An empty title leaves out the brackets and the line break as well. Title "A", description "B"
  // and address "C" give 【A】 on one line and "B C" on the next.
  const std::string heading = title.empty() ? "" : fmt::format("【{}】\n", title);
  CallWithActivity("openShareDialog", {fmt::format("{}{} {}", heading, desc, url), imagePath});
}

void OVCoreUtils::ExecApplicationQuit() { Call("execApplicationQuit"); }

bool OVCoreUtils::IsAppOnDevice(const std::string& packageName) {
  return CallWithActivity("isAppOnDevice", {packageName}).As<bool>();
}

std::string OVCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
  return ResultOr<std::string>("", [&] { return CallWithActivity("readTextFileFromAssets", {fileName}); });
}

std::string OVCoreUtils::EncodeBase64(const std::string& value) {
  return ResultOr<std::string>("", [&] { return Call("encodeBase64", {value}); });
}

std::string OVCoreUtils::DecodeBase64(const std::string& value) {
  return ResultOr<std::string>("", [&] { return Call("decodeBase64", {value}); });
}

std::string OVCoreUtils::GetDeviceCRC() {
  return ResultOr<std::string>(kUnknown, [] { return Call("getDeviceCRC"); });
}

std::string OVCoreUtils::GetAppName() {
  return ResultOr<std::string>(kUnknown, [] { return CallWithActivity("getAppName"); });
}

std::string OVCoreUtils::GetAppVersion() {
  return ResultOr<std::string>(kUnknown, [] { return CallWithActivity("getAppVersion"); });
}

bool OVCoreUtils::IsDebugVersion() {
  return ResultOr(false, [] { return CallWithActivity("isDebugVersion"); });
}

void OVCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc) {
  if (Engine::Current().host.GetDevice().IsEditor()) return LogWarning(fmt::format("[{}]{}", title, desc));
  // The monostate stands for a result that nobody needs, so that ResultOr can absorb a failure
  // here too.
  ResultOr(std::monostate{}, [&] { return CallWithActivity("showAlertDialog", {title, desc}); });
}

std::string OVCoreUtils::GetMD5Hash(std::string_view msg) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(msg.data(), msg.size(), digest, &size, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // EVP_Digest has set size to 16, the length of an MD5 digest. The rest of the buffer is unset
  // and must not be read.
  return ToHex({reinterpret_cast<const char*>(digest), size});
}

void OVCoreUtils::Encrypter::Encode(std::span<std::uint8_t> src, std::span<const std::uint8_t> key) {
  if (key.empty()) throw ArgumentError("The key must not be empty.", "key");
  // With a key of 3 bytes, byte 4 meets key[1]. A second pass with the same key restores the
  // bytes, which is why Decode can call Encode. An empty key would make the remainder a division
  // by zero.
  for (std::size_t i = 0; i < src.size(); ++i) src[i] ^= key[i % key.size()];
}

std::string OVCoreUtils::Encrypter::Base64Encode(Encoding encodeType, const std::string& source) {
  return ToBase64(TextToBytes(encodeType, source));
}

std::string OVCoreUtils::Encrypter::Base64Decode(Encoding encodeType, const std::string& result) {
  return BytesToText(encodeType, FromBase64(result)).value_or(result);
}

}  // namespace nocturo
