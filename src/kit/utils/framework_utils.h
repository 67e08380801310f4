#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace nocturo {

// A class meets JSON through `to_json(Json&, const T&)` and `from_json(const Json&, T&)` beside it.
using Json = nlohmann::ordered_json;

// The member of that name in any letter case; nothing if it is missing or null. Throws if the value is no object.
const Json* FindMember(const Json& object, std::string_view name);

// For from_json: a member that is missing or null leaves the field as it is.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
  if (const Json* member = FindMember(object, name)) member->get_to(field);
}

class FrameworkUtils {
 public:
  template <class T>
  static std::string JsonSerialize(const T& inputClass, bool isIntend) {
    return Json(inputClass).dump(isIntend ? 2 : -1, ' ', false, Json::error_handler_t::replace);
  }

  // Nothing for JSON that is no T. Text that is no JSON, or is nested absurdly deep, throws a std::exception.
  template <class T>
  static std::optional<T> JsonDeserialize(std::string_view json) {
    const Json parsed = Parse(json);
    if (parsed.is_null()) return std::nullopt;
    try {
      return parsed.get<T>();
    } catch (const Json::type_error&) {
      return std::nullopt;
    }
  }

  // Made on the first call, and kept with the preferences.
  static std::string GetRandomUserId();

 private:
  static Json Parse(std::string_view json);
};

}  // namespace nocturo
