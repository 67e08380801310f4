/*
 * Backs the host's services with SDL, and picks the speaker by whether a sound device opened.
 */
#include "host/desktop_host.h"

namespace nocturo {

DesktopHost::DesktopHost(const char* title, std::filesystem::path contentFolder, std::filesystem::path saveFolder)
    : window(title, renderer), storage(std::move(contentFolder), std::move(saveFolder)) {}

Speaker& DesktopHost::GetSpeaker() {
  // Without a device no callback renders the mixer, so voices put there would never play out.
  if (soundDevice.IsOpen()) return mixer;
  return silence;
}

bool DesktopHost::OpenInBrowser(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

void DesktopHost::SetTextInput(bool wanted) {
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool DesktopHost::CopyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace nocturo
