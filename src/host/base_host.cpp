#include "host/base_host.h"

#include "engine/base/strings.h"
#include "host/android/alert.h"

namespace nocturo {
namespace {

bool IsWebPage(const std::string& address) {
  const std::string lower = LowerCase(address);
  return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

// Addresses can come from a server, and the desktop would open a local file or program just as readily as a page.
void BaseHost::OpenUrl(const std::string& address) {
  const bool isWebPage = IsWebPage(address);
  if (isWebPage && OpenInBrowser(address)) return;
  std::string notice = isWebPage ? "没能打开浏览器。" : "这个链接要在手机上才能打开。";
  notice += CopyToClipboard(address) ? "\n链接已复制到剪贴板。" : "\n" + address;
  ShowAlert("无法打开链接", notice);
}

}  // namespace nocturo
