/*
 * Connects the desktop's substitutes to the Android side, where sharing becomes a static call and
 * a link opener class is answered by the host's device.
 */
#include "host/plugins/desktop_plugins.h"

#include "host/android/core_utils_class.h"

namespace nocturo {
namespace {

// As named by linkOpenerClass in content/settings/ServiceSettings.xml.
constexpr const char* kLinkOpenerClass = "com.example.payment.PaymentModule";

}  // namespace

void DialogSharePlugins::OpenShareDialog(const std::string& text, const std::string& link,
                                         const std::filesystem::path& picture) {
  android.CallStatic(kCoreUtilsClass, "openShareDialog",
                     {android.CurrentActivity(), link.empty() ? text : text + " " + link, picture.string()});
}

DesktopPlugins::DesktopPlugins(Host& host, AndroidSide& android)
    : kitAdvertLibrary(android, adverts), analytics(host), share(android) {
  // The method keeps a reference to the host, which must therefore outlive the class defined here.
  android.Define(kLinkOpenerClass).staticMethods["OpenHpLink"] =
      MethodOf([&host](const std::string& link) { host.GetDevice().OpenUrl(link); });
}

}  // namespace nocturo
