#include "host/android/core_utils_class.h"

#include <algorithm>

#include <cstdlib>

#include "engine/base/encoding.h"
#include "engine/engine.h"
#include "host/android/alert.h"

namespace nocturo {
namespace {

constexpr const char* kFileClass = "java.io.File";
constexpr const char* kAppName = "Nocturo 3";
constexpr const char* kDeviceIdFile = "device_id";

#ifdef __OPTIMIZE__
// GCC and Clang define the macro above whenever they optimize, so the optimization level alone
// decides this.
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

std::string ReadAsset(const Storage& storage, const std::filesystem::path& name) {
  // Compares whole path parts, so "../a.txt" is refused but "a..b.txt" is not. A refused name
  // gives the same error as an absent asset.
  const bool leavesAssets = name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end();
  const auto text = leavesAssets ? std::nullopt : storage.ReadContent("settings/assets/" + name.string());
  if (!text) throw BridgeError("no asset " + name.string());
  return *text;
}

// Drawn at random for each installation, so that it tells nothing about the machine.
std::string DeviceId(Storage& storage) {
  std::string id = storage.Read(kDeviceIdFile).value_or("");
  // A stored id that is not 32 lowercase hex digits counts as none. Writing the new one back is
  // what keeps it the same on later calls.
  if (id.size() != 32 || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
    id = NewUuid();
    storage.Write(kDeviceIdFile, id);
  }
  return id;
}

// The home folder is named after the player, in a script that the game's font may lack.
std::string Shortened(const std::string& path) {
  const char* home = std::getenv("HOME");
  // Joining an empty part ends the prefix in a separator, so a home of /home/player does not match
  // /home/player2/a.png. An unset home, or one that is just the root, shortens nothing.
  const std::string prefix = home ? (std::filesystem::path(home) / "").string() : "";
  return prefix.size() > 1 && path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

// The desktop has no share sheet, so the player gets the makings of a post.
void Share(const CopyText& copyText, const std::string& text, const std::string& imagePath) {
  // The copy happens in this condition, and its result picks the wording.
  std::string notice = copyText(text) ? "分享文字已复制到剪贴板。" : "无法把分享文字复制到剪贴板。";
  if (!imagePath.empty()) notice += "\n图片保存在：\n" + Shortened(imagePath);
  ShowAlert("分享", notice);
}

}  // namespace

void DefineActivity(AndroidSide& android, Host& host) {
  android.Define(AndroidSide::kActivityClass).methods["getFilesDir"] =
      MethodOf([] { return BridgeObject{kFileClass}; });
  // Worked out at each call, and it does not fail if the save folder has yet to be made.
  android.Define(kFileClass).methods["getCanonicalPath"] =
      MethodOf([&host] { return std::filesystem::weakly_canonical(host.GetStorage().SaveFolder()).string(); });
}

void DefineCoreUtils(AndroidSide& android, Host& host, CopyText copyText) {
  using Activity = const BridgeObject&;
  using std::string;
  // Methods with an Activity parameter ignore it, but callers must still pass one, since the
  // argument count has to match.
  auto& methods = android.Define(kCoreUtilsClass).staticMethods;

  methods["openShareDialog"] =
      MethodOf([copyText = std::move(copyText)](Activity, const string& text, const string& imagePath) {
        Share(copyText, text, imagePath);
      });
  methods["readTextFileFromAssets"] =
      MethodOf([&host](Activity, const string& name) { return ReadAsset(host.GetStorage(), name); });
  methods["encodeBase64"] = MethodOf([](const string& value) { return ToBase64(value); });
  methods["decodeBase64"] = MethodOf([](const string& value) { return FromBase64(value); });
  methods["getDeviceCRC"] = MethodOf([&host] { return DeviceId(host.GetStorage()); });
  methods["getAppName"] = MethodOf([](Activity) { return string(kAppName); });
  methods["getAppVersion"] = MethodOf([](Activity) { return string(NOCTURO_VERSION); });
  methods["isDebugVersion"] = MethodOf([](Activity) { return kIsDebugBuild; });
  methods["showAlertDialog"] =
      MethodOf([](Activity, const string& title, const string& message) { ShowAlert(title, message); });
  methods["execApplicationQuit"] = MethodOf([] { Engine::Current().RequestQuit(); });
  methods["isAppOnDevice"] =
      MethodOf([&host](Activity, const string& package) { return package == host.GetDevice().PackageName(); });
}

}  // namespace nocturo
