#pragma once

#include <filesystem>
#include <string>

namespace nocturo {

// The ways in which a message leaves the game. The link and the picture may be empty.
class SharePlugins {
 public:
  virtual ~SharePlugins() = default;

  virtual void OpenShareDialog(const std::string& text, const std::string& link,
                               const std::filesystem::path& picture) = 0;
  virtual void PostToMessagingApp(const std::string& text, const std::filesystem::path& picture) = 0;
};

}  // namespace nocturo
