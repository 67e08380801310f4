#pragma once

#include <functional>
#include <string>

#include "engine/host.h"
#include "host/android/android_side.h"

namespace nocturo {

inline constexpr const char* kCoreUtilsClass = "com.brantic.ovjniutils.ovcoreutils.OVCoreUtils";

// Puts a text on the clipboard, and answers whether that worked.
using CopyText = std::function<bool(const std::string&)>;

// The activity, whose files directory is the save folder.
void DefineActivity(AndroidSide& android, Host& host);

// The publisher's utility class. The packaged assets are the files of content/settings/assets.
void DefineCoreUtils(AndroidSide& android, Host& host, CopyText copyText);

}  // namespace nocturo
