#pragma once

#include <string>

#include "text/text_table.h"

namespace nocturo {

enum class ShareChannel { Dialog, MessagingApp };

// What is said of a cleared stage, followed by the store link.
std::string ShareMessage(Language language, ShareChannel channel, int stage);

// The name of the picture that goes with it.
std::string SharePictureName(Language language);

}  // namespace nocturo
