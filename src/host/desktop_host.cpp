#include "host/desktop_host.h"

#include "engine/base/log.h"

namespace nocturo {

DesktopHost::DesktopHost(const char* title, std::filesystem::path contentFolder, std::filesystem::path saveFolder)
    : window(title, renderer), storage(std::move(contentFolder), std::move(saveFolder)) {}

Speaker& DesktopHost::GetSpeaker() {
  if (soundDevice.IsOpen()) return mixer;
  return silence;
}

// Addresses can come from a server, and the desktop would open a local file or program just as readily as a page.
void DesktopHost::OpenUrl(const std::string& address) {
  const bool isWebPage = address.starts_with("https://") || address.starts_with("http://");
  if (!isWebPage || SDL_OpenURL(address.c_str()) != 0) Report("This address cannot be opened here: " + address);
}

void DesktopHost::SetTextInput(bool wanted) {
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool DesktopHost::CopyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace nocturo
