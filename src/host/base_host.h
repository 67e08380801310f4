#pragma once

#include "engine/host.h"
#include "host/draw/software_renderer.h"

namespace nocturo {

// What the window and the headless host have in common: both play an Android phone outside the editor.
class BaseHost : public Host, public Device {
 public:
  Renderer& GetRenderer() override { return renderer; }
  Device& GetDevice() override { return *this; }

  Platform GetPlatform() const override { return platform; }
  bool IsEditor() const override { return isEditor; }
  std::string PackageName() const override { return "com.nocturo.nocturo3"; }
  std::string SystemLanguage() const override { return systemLanguage; }

  Platform platform = Platform::Android;
  bool isEditor = false;
  std::string systemLanguage = "Chinese (Simplified)";
  SoftwareRenderer renderer;
};

}  // namespace nocturo
