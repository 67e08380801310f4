/*
 * Supplies the lenient side of the JSON helpers and a lasting player id. Member names match in any
 * letter case, and blank text and null members count as nothing, while malformed text throws.
 */
#include "kit/utils/framework_utils.h"

#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"

namespace nocturo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kUserIdKey = "player-uuid";
// Copying a value recurses, so a hostile text could otherwise overflow the stack.
constexpr int kMaxJsonDepth = 64;

const char* UserIdPrefix(Platform platform) {
  if (platform == Platform::Ios) return "ios";
  return platform == Platform::Android ? "android" : "player";
}

}  // namespace

const Json* FindMember(const Json& object, std::string_view name) {
  const std::string wanted = LowerCase(name);
  // A value that is no object throws a type_error here. Null members are skipped and the search
  // goes on, so {"Id": null, "id": 5} still finds the 5.
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (LowerCase(key) == wanted && !value.is_null()) return &value;
  }
  return nullptr;
}

Json FrameworkUtils::Parse(std::string_view json) {
  while (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
  while (json.ends_with(kByteOrderMark)) json.remove_suffix(kByteOrderMark.size());
  // Blank text becomes a null value, which JsonDeserialize answers with nullopt instead of a parse
  // error.
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
  return Json::parse(json, [](int depth, Json::parse_event_t, Json&) {
    // Parse runs outside the try in JsonDeserialize, so this exception reaches the caller.
    if (depth > kMaxJsonDepth) throw std::invalid_argument("the JSON text is nested too deeply");
    return true;
  });
}

std::string FrameworkUtils::GetRandomUserId() {
  std::string id = Prefs().GetString(kUserIdKey);
  if (!id.empty()) {
    Log(id);
    return id;
  }
  id = UserIdPrefix(Engine::Current().host.GetDevice().GetPlatform()) + NewUuid();
  Prefs().SetString(kUserIdKey, id);
  Prefs().Save();
  return id;
}

}  // namespace nocturo
