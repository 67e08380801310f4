/*
 * Reads a JSON member as text, whether it was written as a number or a string.
 */
#include "services/json_members.h"

namespace nocturo {

std::optional<std::string> FindText(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  if (!member) return std::nullopt;
  // Any other kind of value, such as a list, throws here.
  return member->is_number() ? member->dump() : member->get<std::string>();
}

}  // namespace nocturo
