#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "engine/content/library.h"
#include "engine/content/registry.h"
#include "engine/draw/painter.h"
#include "engine/draw/typeface.h"
#include "engine/draw/view.h"
#include "engine/host.h"
#include "engine/input/pointer_router.h"
#include "engine/localization.h"
#include "engine/preferences.h"
#include "engine/save_watch.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace nocturo {

// One running game. The host feeds it events and steps, and draws the frames that it builds. There is one at a time:
// components reach its parts through free functions such as Prefs(), Time() and LoadScene().
class Engine {
  // Makes the engine current before its parts are built, and until they have gone.
  struct Presence {
    explicit Presence(Engine& engine);
    ~Presence();
  } presence{*this};

 public:
  Engine(Host& host, ComponentRegistry registry, std::uint32_t seed);
  ~Engine();

  static Engine& Current();

  // Opens a scene now, between frames.
  void Open(std::string scene);
  // One step of 1/60 s.
  void Step();
  // What is on the screen now. The host need not draw a frame that equals the last one. With `drawers`, the object
  // that drew each quad, for tools that look at what the player sees.
  DrawList BuildFrame(std::vector<const Object*>* drawers = nullptr);

  // Events, in window pixels. They take effect at once.
  void Resize(Vec2 windowSize);
  void PointerDown(Vec2 pixel, int finger);
  void PointerMove(Vec2 pixel, int finger);
  void PointerUp(Vec2 pixel, int finger);
  // UTF-8, in which '\b' is the backspace key and '\n' the enter key.
  void TypeText(std::string_view text);
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  // The game's wish to end, which the host answers with Quit.
  void RequestQuit() { isQuitRequested = true; }
  bool IsQuitRequested() const { return isQuitRequested; }
  // Tells the components, and saves.
  void Quit();

  Typeface& GetTypeface(const Font& font);

  Host& host;
  const ComponentRegistry registry;
  std::mt19937 random;
  Clock clock;
  SaveWatch saving{clock};
  Preferences preferences;
  LocalizationManager localization;
  Library library;
  View view;
  World world{registry};
  // Where the objects of the world lie, for drawing and for presses.
  Placer placer;
  Scheduler scheduler;
  PointerRouter pointers;
  // Runs at the start of every step: here the host delivers what has arrived from outside.
  Chain<> stepping;

 private:
  void EndFrame();
  void UpdateView();

  std::map<std::string, Typeface> typefaces;
  // What the view is made from, found again only when the shape of the world has changed.
  const Camera* camera = nullptr;
  const CanvasScaler* scaler = nullptr;
  std::uint64_t viewShape = ~std::uint64_t{0};
  std::size_t quadsLastFrame = 0;
  bool isSceneNew = false;
  bool isQuitRequested = false;
};

}  // namespace nocturo
