#pragma once

#include "host/audio/sound_device.h"
#include "host/base_host.h"
#include "host/file_storage.h"
#include "host/window/window.h"

namespace nocturo {

// Plays the phone on a desktop: a window, the sound device and the user's browser.
class DesktopHost : public BaseHost {
 public:
  // Throws std::runtime_error when there is no display.
  DesktopHost(const char* title, std::filesystem::path contentFolder, std::filesystem::path saveFolder);

  Speaker& GetSpeaker() override;
  Storage& GetStorage() override { return storage; }

  bool OpenInBrowser(const std::string& address) override;
  void SetTextInput(bool wanted) override;
  bool CopyToClipboard(const std::string& text) override;

  Window window;
  Mixer mixer;

 private:
  SoundDevice soundDevice{mixer};
  SilentSpeaker silence;
  FileStorage storage;
};

}  // namespace nocturo
