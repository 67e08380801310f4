#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace nocturo {

// Shares the screen, or a picture, as a JPEG file through the system's dialog.
class OrvaneNativeShare : public SingletonMono<OrvaneNativeShare> {
 public:
  void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
  // Without a picture, shares the screen.
  void ShareTexture(const std::string& title, const std::string& desc, const std::string& url, const Picture& texture);
  void Share(const std::string& title, const std::string& desc, const std::string& url, const std::string& imagePath);

 private:
  Routine SaveAndShare(std::string title, std::string desc, std::string url, Picture texture);
};

}  // namespace nocturo
