#pragma once

#include "engine/host.h"
#include "host/android/core_utils_class.h"
#include "host/draw/software_renderer.h"
#include "host/plugins/desktop_plugins.h"
#include "host/system_fonts.h"

namespace nocturo {

// What the window and the headless host have in common: both play an Android phone outside the editor.
class BaseHost : public Host, public Device {
 public:
  BaseHost() {
    DefineActivity(android, *this);
    DefineCoreUtils(android, *this, [this](const std::string& text) { return CopyToClipboard(text); });
  }
  BaseHost(const BaseHost&) = delete;
  BaseHost& operator=(const BaseHost&) = delete;

  Renderer& GetRenderer() override { return renderer; }
  Device& GetDevice() override { return *this; }
  Bridge* GetBridge() override { return hasBridge ? &android : nullptr; }
  AdNetwork* GetAdNetwork() override { return &plugins.adNetwork; }
  AnalyticsSdk* GetAnalytics() override { return &plugins.analytics; }
  HttpClient* GetHttpClient() override { return &plugins.http; }
  SharePlugins* GetSharePlugins() override { return &plugins.share; }

  Platform GetPlatform() const override { return platform; }
  bool IsEditor() const override { return isEditor; }
  std::string PackageName() const override { return "com.nocturo.nocturo3"; }
  std::string SystemLanguage() const override { return systemLanguage; }
  // A link that cannot be opened is put on the clipboard, and the player is told.
  void OpenUrl(const std::string& address) final;
  std::optional<FontFace> FontWith(char32_t code, std::string_view family, std::string_view style) override {
    return fonts.FaceWith(code, family, style);
  }

  // Answers whether the browser took the page.
  virtual bool OpenInBrowser(const std::string& address) = 0;
  // Answers whether the text got there.
  virtual bool CopyToClipboard(const std::string& text) = 0;

  Platform platform = Platform::Android;
  bool isEditor = false;
  std::string systemLanguage = "Chinese (Simplified)";
  SoftwareRenderer renderer;
  SystemFonts fonts;
  bool hasBridge = true;
  AndroidSide android;
  DesktopPlugins plugins{*this, android};
};

}  // namespace nocturo
