#pragma once

#include <string>

namespace nocturo {

// Whether a link from the server leads to a web page, a store or a messaging app.
bool IsAllowedLink(const std::string& url);

// Opens a link outside the game. A failure is only logged.
void OpenLinkOutside(const std::string& url);

}  // namespace nocturo
