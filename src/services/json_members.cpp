#include "services/json_members.h"

#include "services/wording.h"

namespace nocturo {

const Json* FindMember(const Json& object, std::string_view name) {
  const std::string wanted = LowerCase(name);
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (LowerCase(key) == wanted && !value.is_null()) return &value;
  }
  return nullptr;
}

std::optional<std::string> FindText(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  if (!member) return std::nullopt;
  return member->is_number() ? member->dump() : member->get<std::string>();
}

}  // namespace nocturo
