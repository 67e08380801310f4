#pragma once

#include <map>
#include <optional>
#include <system_error>

#include "host/audio/recording_speaker.h"
#include "host/base_host.h"
#include "host/file_storage.h"

namespace nocturo {

// Files on the disk, before which stand content files that exist only in memory. Its saves can be made to fail as
// those of a broken disk do.
class OverlayStorage : public FileStorage {
 public:
  using FileStorage::FileStorage;

  std::optional<std::string> ReadContent(std::string_view name) const override {
    const auto found = overlay.find(std::string(name));
    return found == overlay.end() ? FileStorage::ReadContent(name) : found->second;
  }

  void Write(std::string_view name, std::string_view bytes) override {
    ++writes;
    if (writeError) throw std::system_error(std::make_error_code(*writeError), std::string(name));
    FileStorage::Write(name, bytes);
  }

  std::map<std::string, std::string> overlay;  // by path: "scenes/title.xml"
  std::optional<std::errc> writeError;
  int writes = 0;  // those that failed included
};

// A host with no display and no sound, for tools and tests. What would leave the game is recorded instead.
class HeadlessHost : public BaseHost {
 public:
  HeadlessHost(std::filesystem::path contentFolder, std::filesystem::path saveFolder)
      : storage(std::move(contentFolder), std::move(saveFolder)) {
    // A run must not depend on whether this machine happens to be online.
    plugins.http.reachability = true;
  }

  Speaker& GetSpeaker() override { return speaker; }
  Storage& GetStorage() override { return storage; }

  bool OpenInBrowser(const std::string& address) override {
    openedUrls.push_back(address);
    return true;
  }
  void SetTextInput(bool wanted) override { wantsText = wanted; }
  bool CopyToClipboard(const std::string& text) override {
    clipboard = text;
    return true;
  }

  RecordingSpeaker speaker;
  OverlayStorage storage;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool wantsText = false;
};

}  // namespace nocturo
