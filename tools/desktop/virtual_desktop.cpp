/*
 * Runs an X server that keeps its screen in a file, and reads pixels straight from that file. The
 * constructor waits for the server and then sets the environment, so programs must be started
 * after it to appear there. ColorAt and Grab both use Read, and each reorders the bytes for its
 * own result.
 */
#include "desktop/virtual_desktop.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace nocturo {

using namespace std::chrono_literals;

// "-displayfd 1" has the server pick a free display and print its number. `screenFolder` is
// declared before `server`, so the folder exists when the server starts.
VirtualDesktop::VirtualDesktop(const std::string& screen)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen + "x24", "-fbdir", screenFolder.Path()}) {
  // The line break shows that the number is complete: "12" and a line break become ":12".
  if (!Eventually([&] { return server.OutputSoFar().ends_with('\n'); })) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + std::to_string(std::stoi(server.OutputSoFar()))).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The screen is an XWD file: a big-endian header, a colour table, and rows of 32-bit pixels, blue first.
void VirtualDesktop::Read(Vec2 corner, int width, int height, std::uint8_t* pixels) const {
  constexpr int kHeaderSizeAt = 0;
  constexpr int kRowSizeAt = 48;
  constexpr int kColorCountAt = 76;
  constexpr std::streamoff kColorSize = 12;

  std::ifstream screen(screenFolder.Path() / "Xvfb_screen0", std::ios::binary);
  const auto wordAt = [&](std::streamoff offset) {
    std::uint32_t word = 0;
    screen.seekg(offset).read(reinterpret_cast<char*>(&word), sizeof word);
    return ntohl(word);
  };
  const Vec2 pixel = kWindowCorner + corner;
  // With a header of 160 bytes and 256 colours, the rows begin at 160 + 12 * 256 = 3232.
  const std::streamoff rows = wordAt(kHeaderSizeAt) + kColorSize * wordAt(kColorCountAt);
  const std::streamoff rowSize = wordAt(kRowSizeAt);
  for (int y = 0; y < height; ++y) {
    // Corner {20, 20} is {100, 102} on the screen, so reading starts 102 rows and 400 bytes in.
    screen.seekg(rows + (std::lround(pixel.y) + y) * rowSize + std::lround(pixel.x) * 4);
    screen.read(reinterpret_cast<char*>(pixels) + std::streamoff{4} * width * y, std::streamoff{4} * width);
  }
}

std::uint32_t VirtualDesktop::ColorAt(Vec2 point) const {
  std::uint8_t blueFirst[4] = {};
  Read(point, 1, 1, blueFirst);
  return std::uint32_t{blueFirst[2]} << 16 | std::uint32_t{blueFirst[1]} << 8 | blueFirst[0];
}

Bitmap VirtualDesktop::Grab(int width, int height) const {
  Bitmap window{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  Read({}, width, height, window.pixels.data());
  for (std::size_t i = 0; i < window.pixels.size(); i += 4) {
    std::swap(window.pixels[i], window.pixels[i + 2]);
    window.pixels[i + 3] = 255;
  }
  return window;
}

bool Eventually(const std::function<bool()>& isTrue) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The condition is tested before the clock, so one that already holds returns without a sleep.
  while (!isTrue()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(500us);
  }
  return true;
}

}  // namespace nocturo
