#include "desktop/virtual_desktop.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace nocturo {

using namespace std::chrono_literals;

VirtualDesktop::VirtualDesktop(const std::string& screen)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen + "x24", "-fbdir", screenFolder.Path()}) {
  if (!Eventually([&] { return server.OutputSoFar().ends_with('\n'); })) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + std::to_string(std::stoi(server.OutputSoFar()))).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The screen is an XWD file: a big-endian header, a colour table, and rows of 32-bit pixels.
std::uint32_t VirtualDesktop::ColorAt(Vec2 point) const {
  constexpr int kHeaderSizeAt = 0;
  constexpr int kRowSizeAt = 48;
  constexpr int kColorCountAt = 76;
  constexpr std::streamoff kColorSize = 12;

  std::ifstream screen(screenFolder.Path() / "Xvfb_screen0", std::ios::binary);
  const auto wordAt = [&](std::streamoff offset) {
    std::uint32_t word = 0;
    screen.seekg(offset).read(reinterpret_cast<char*>(&word), sizeof word);
    return word;
  };
  const Vec2 pixel = kWindowCorner + point;
  const std::streamoff rows = ntohl(wordAt(kHeaderSizeAt)) + kColorSize * ntohl(wordAt(kColorCountAt));
  return wordAt(rows + std::lround(pixel.y) * ntohl(wordAt(kRowSizeAt)) + std::lround(pixel.x) * 4) & 0xFFFFFF;
}

bool Eventually(const std::function<bool()>& isTrue) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!isTrue()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(500us);
  }
  return true;
}

}  // namespace nocturo
