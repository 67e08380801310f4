#pragma once

#include <cstdint>
#include <functional>

#include "desktop/process.h"
#include "engine/base/math.h"
#include "engine/host.h"

namespace nocturo {

// An Xvfb screen, with no sound card, for this process and those that it starts.
class VirtualDesktop {
 public:
  // Where the game's window comes up, at the design size, on a screen of the default size.
  static constexpr Vec2 kWindowCorner{80, 82};

  // The screen's size, as WIDTHxHEIGHT.
  explicit VirtualDesktop(const std::string& screen = "800x1300");

  // 0xRRGGBB at a point of the game's window. The bare desktop is black.
  std::uint32_t ColorAt(Vec2 point) const;
  // The X server's process.
  pid_t ServerId() const { return server.Id(); }
  // That much of the game's window from its top left, opaque.
  Bitmap Grab(int width, int height) const;

 private:
  // A block of the window's pixels from `corner`, four bytes each as the screen holds them, blue first.
  void Read(Vec2 corner, int width, int height, std::uint8_t* pixels) const;

  TemporaryFolder screenFolder;
  Process server;
};

// Answers whether it came true within half a minute.
bool Eventually(const std::function<bool()>& isTrue);

}  // namespace nocturo
