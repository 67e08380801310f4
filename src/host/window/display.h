#pragma once

#include <memory>

#include "host/draw/software_renderer.h"
#include "host/sdl_handle.h"

namespace nocturo {

// Puts frames into a window.
class Display {
 public:
  // On the graphics card if there is one, else in software. The textures stay with the given renderer.
  static std::unique_ptr<Display> For(SDL_Window& window, SoftwareRenderer& textures);

  virtual ~Display() = default;

  virtual void Show(const DrawList& frame) = 0;
  // The window may no longer show the last frame.
  virtual void Invalidate() {}
  // The graphics card has lost what it was given.
  virtual void Reset() {}
};

}  // namespace nocturo
