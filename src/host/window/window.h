#pragma once

#include "host/window/display.h"

namespace nocturo {

// A resizable portrait window that fits the desktop.
class Window {
 public:
  // Throws std::runtime_error when there is no display.
  Window(const char* title, SoftwareRenderer& textures);

  void SetIcon(const Bitmap& icon);
  Vec2 PixelSize() const;
  // In the desktop's units. The game hears of it as of any other change of size.
  void Resize(Vec2 size);
  // From the units of mouse events, which a dense display makes larger than pixels.
  Vec2 ToPixels(int x, int y) const;

  // Does nothing if the window shows this frame already, over the same textures.
  void Show(DrawList frame);
  // The next frame is drawn whatever it holds.
  void Invalidate();
  void ResetGraphics();
  std::int64_t FramesDrawn() const { return framesDrawn; }

 private:
  SdlSubsystem video;
  SdlHandle<SDL_Window> window;
  SoftwareRenderer& textures;
  std::unique_ptr<Display> display;
  DrawList shown;
  std::int64_t shownUpdates = 0;  // of the textures
  std::int64_t framesDrawn = 0;
};

}  // namespace nocturo
