/*
 * Opens a window sized to the desktop and puts frames into it through a Display, passing over a
 * frame that equals the last one shown. Construction sets SDL's hints, starts video, creates the
 * window, gives it a display and only then reveals it. Sizes and positions come in two units,
 * SDL's window units and real pixels, and ToPixels leads from the first to the second.
 */
#include "host/window/window.h"

#include <algorithm>
#include <stdexcept>

#include "host/draw/image_codec.h"

namespace nocturo {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;

[[noreturn]] void FailToOpen(const std::string& reason) { throw std::runtime_error("cannot open a window: " + reason); }

// Called from the constructor's initializer list, because SDL reads the video driver hint when
// video starts. The result is the subsystem to start.
Uint32 PrepareVideo() {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    FailToOpen("there is no display (DISPLAY is not set)");
  }
  // Left to itself, SDL would fall back on a window that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Touches are handled as finger events. With SDL's default they would arrive as mouse events as
  // well, and one touch would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window the focus also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return SDL_INIT_VIDEO;
}

Vec2 FittingSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize;
  const float room =
      std::min(static_cast<float>(desktop.w) / kDesignSize.x, static_cast<float>(desktop.h) / kDesignSize.y);
  // With room 0.8 the scale is 0.8 * 0.92 = 0.736. With room 1.5 the product 1.38 is cut to 1, so
  // the window does not open larger than the design.
  return kDesignSize * std::min(room * kShareOfDesktop, 1.0f);
}

// Neither side is less than 1, so ToPixels can divide by the result.
Vec2 Measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  getSize(window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

Window::Window(const char* title, SoftwareRenderer& textures) : video(PrepareVideo()), textures(textures) {
  if (!video) FailToOpen(std::string("there is no display (") + SDL_GetError() + ")");
  const Vec2 size = FittingSize();
  window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) FailToOpen(SDL_GetError());
  display = Display::For(*window, textures);
  SDL_SetWindowMinimumSize(window.get(), kLeastWidth, kLeastHeight);
  SDL_StopTextInput();
  SDL_ShowWindow(window.get());
}

void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get()); }

Vec2 Window::PixelSize() const { return Measure(window.get(), SDL_GetWindowSizeInPixels); }

void Window::Resize(Vec2 size) {
  SDL_SetWindowSize(window.get(), static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

Vec2 Window::ToPixels(int x, int y) const {
  const Vec2 units = Measure(window.get(), SDL_GetWindowSize);
  // In a window 400 units and 800 pixels wide, x = 100 becomes 100 / 400 * 800 = 200.
  return Vec2{static_cast<float>(x) / units.x, static_cast<float>(y) / units.y} * PixelSize();
}

void Window::Show(DrawList frame) {
  if (frame == shown && textures.Updates() == shownUpdates) return;
  display->Show(frame);
  ++framesDrawn;
  shown = std::move(frame);
  shownUpdates = textures.Updates();
}

void Window::Invalidate() {
  shown = {};
  display->Invalidate();
}

void Window::ResetGraphics() {
  // The kept frame has to go too. Otherwise an unchanged scene would be skipped by Show, and the
  // lost textures would not be uploaded again.
  display->Reset();
  Invalidate();
}

}  // namespace nocturo
