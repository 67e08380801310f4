#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nocturo {

// The kit's gateway to the publisher's Android utility class.
class OVCoreUtils {
 public:
  static constexpr const char* JAVA_CLASS = "com.brantic.ovjniutils.ovcoreutils.OVCoreUtils";

  class Encrypter {
   public:
    enum class Encoding { Utf8, Ascii, Latin1 };

    // XORs the bytes with the repeated key, which must not be empty.
    static void Encode(std::span<std::uint8_t> src, std::span<const std::uint8_t> key);
    static void Decode(std::span<std::uint8_t> src, std::span<const std::uint8_t> key) { Encode(src, key); }

    // A character that the encoding lacks becomes '?'.
    static std::string Base64Encode(Encoding encodeType, const std::string& source);
    static std::string Base64Encode(const std::string& source) { return Base64Encode(Encoding::Utf8, source); }
    // Text that is not Base64 throws. Bytes that are no text in the encoding give the argument back.
    static std::string Base64Decode(Encoding encodeType, const std::string& result);
    static std::string Base64Decode(const std::string& result) { return Base64Decode(Encoding::Utf8, result); }
  };

  // A failure of these reaches the caller.
  static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                          const std::string& imagePath);
  static void ExecApplicationQuit();
  static bool IsAppOnDevice(const std::string& packageName);

  // Empty on failure.
  static std::string ReadTextFileFromAssets(const std::string& fileName);
  static std::string EncodeBase64(const std::string& value);
  static std::string DecodeBase64(const std::string& value);

  // "unknown" on failure.
  static std::string GetDeviceCRC();
  static std::string GetAppName();
  static std::string GetAppVersion();

  // False on failure.
  static bool IsDebugVersion();
  // Does nothing on failure. In the editor it is only a warning in the log.
  static void ShowAlertDialog(const std::string& title, const std::string& desc);

  static std::string GetMD5Hash(std::string_view msg);
};

}  // namespace nocturo
