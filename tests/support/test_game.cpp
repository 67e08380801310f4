/*
 * Drives the real engine headless, one frame at a time. Opening a scene, tapping and dragging all
 * end in Step, so a test looks at the state after a frame has run on its input. Content that a
 * test supplies goes into the storage overlay.
 */
#include "support/test_game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/image.h"

namespace nocturo {
namespace {

constexpr std::uint32_t kSeed = 1;

// Called within the initialiser of engine, so the overlay is filled before the engine's
// constructor can read any content.
HeadlessHost& WithFiles(HeadlessHost& host, TestGame::Files files) {
  host.storage.overlay = std::move(files);
  return host;
}

}  // namespace

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(NOCTURO_SOURCE_DIR "/content/scenes")) {
    if (entry.is_regular_file()) names.push_back(entry.path().stem());
  }
  // A directory is listed in no set order.
  std::ranges::sort(names);
  return names;
}

// The sink keeps this object's address, so the object must stay where it is and the destructor has
// to unset the sink.
CapturedLog::CapturedLog() {
  SetLogEnabled(true);
  SetLogSink([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
}

CapturedLog::~CapturedLog() { SetLogSink({}); }

int CapturedLog::Count(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

TestGame::TestGame(ComponentRegistry registry, Files files)
    : host(NOCTURO_BUILD_DIR "/content", saveFolder.Path()),
      engine(WithFiles(host, std::move(files)), std::move(registry), kSeed) {}

void TestGame::Open(const std::string& scene) {
  engine.Open(scene);
  Step();
}

void TestGame::OpenXml(std::string xml) {
  AddFile("scenes/test.xml", std::move(xml));
  Open("test");
}

void TestGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step();
}

// Rounds to the nearest whole frame, so less than half a frame runs none.
void TestGame::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kStepSeconds))); }

void TestGame::Tap(Vec2 point) { Drag(point, point, 0); }

// With 0 frames, as Tap passes, the loop and its division are skipped: press, frame, release,
// frame. With 6 the pointer moves in sixths, is at the end point before the release, and 8 frames
// run.
void TestGame::Drag(Vec2 from, Vec2 to, int frames) {
  engine.PointerDown(from, 0);
  Step();
  for (int i = 1; i <= frames; ++i) {
    engine.PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), 0);
    Step();
  }
  engine.PointerUp(to, 0);
  Step();
}

Object& TestGame::Get(std::string_view name) {
  Object* found = engine.world.Root().Search([&](Object& object) { return object.name == name; });
  if (!found) throw std::runtime_error("no object is named " + std::string(name));
  return *found;
}

// An object without an Image is touched at its own origin.
Vec2 TestGame::CentreOf(std::string_view name) {
  const Object& object = Get(name);
  const Image* image = object.Get<Image>();
  return (engine.view.toPixels * object.WorldTransform()).Apply(image ? image->HitBox().Centre() : Vec2{});
}

}  // namespace nocturo
