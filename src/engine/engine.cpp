/*
 * Runs the one current game. A step moves the clock, the world's components and the scheduler on,
 * then ends by swapping scenes, remaking the view and saving the preferences. A frame is built
 * separately, from whatever state the last step or event left, so several steps may pass between
 * two frames. Pointer events go through the view into design units before they reach the router.
 */
#include "engine/engine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Presence::Presence(Engine& engine) {
  // A throw here leaves the running engine current, because the destructor does not run for a
  // presence that was never built.
  if (current) throw std::logic_error("another engine is running");
  current = &engine;
  SetLogEnabled(true);
}

Engine::Presence::~Presence() { current = nullptr; }

Engine::Engine(Host& host, ComponentRegistry registry, std::uint32_t seed)
    : host(host), registry(std::move(registry)), random(seed), preferences(host.GetStorage(), saving), library(host) {}

// The scheduler, the pointers and the placer are destroyed before the world, so its objects are
// cleared while those parts still exist.
Engine::~Engine() { world.Clear(); }

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Open(std::string scene) {
  LoadScene(std::move(scene));
  EndFrame();
}

void Engine::Step() {
  clock.Advance();
  stepping();
  world.RunStartSteps();
  scheduler.RunDelayedActions();
  world.RunFrameSteps();
  scheduler.AdvanceTweens();
  scheduler.AdvanceRoutines(false);
  scheduler.AdvanceRoutines(true);
  EndFrame();
}

void Engine::EndFrame() {
  world.RemoveDestroyed();
  // Added to the flag, not assigned, so that a further step before the next frame does not forget
  // a new scene.
  isSceneNew |= world.LoadRequestedScene();
  // Nothing is drawn before its start step has run.
  world.RunStartSteps();
  world.SortLayers();
  UpdateView();
  preferences.Save();
}

void Engine::UpdateView() {
  if (std::exchange(viewShape, Object::Shape()) != Object::Shape()) {
    camera = FindComponent<Camera>();
    scaler = FindComponent<CanvasScaler>();
  }
  // Made anew even for an unchanged shape, since fields such as the viewport can change without
  // one.
  view = View::Of(view.windowSize, camera, scaler);
}

DrawList Engine::BuildFrame(std::vector<const Object*>* drawers) {
  library.BeginFrame();
  // Trimmed before anything is drawn, as quads already in the list may name an atlas's textures.
  for (auto& [path, typeface] : typefaces) typeface.Trim();

  DrawList frame{view.windowSize, view.background, {}};
  frame.quads.reserve(quadsLastFrame);
  const std::vector<Placement>& placements = placer.Place(world.Root(), view);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& placement = placements[i];
    if (placement.alpha <= 0 || placement.clip.IsEmpty()) continue;
    std::optional<Painter> painter;
    for (Component* component : placer.Drawers(i)) {
      if (!component->IsActiveAndEnabled()) continue;
      if (!painter) painter.emplace(frame, view, placement);
      component->Draw(*painter);
      // A type that turns out to draw nothing is left out from then on.
      if (component->IsDrawless()) placer.Forget();
    }
    // Fills in this object for the quads it has just added: if the list grew from 3 to 5, entries
    // 3 and 4. Entries already there stay, so the caller passes an empty vector.
    if (drawers) drawers->resize(frame.quads.size(), placement.object);
  }
  quadsLastFrame = frame.quads.size();
  // The old scene's pictures go only now, so that those which both scenes show are not loaded again.
  if (std::exchange(isSceneNew, false)) library.FreeIdleTextures();
  return frame;
}

void Engine::Resize(Vec2 windowSize) {
  view.windowSize = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
  world.Notify([](Component& component) { component.OnScreenResized(); });
  // Comes after the components were told, so that what they change on the camera or scaler counts
  // at once.
  UpdateView();
}

void Engine::PointerDown(Vec2 pixel, int finger) { pointers.Down(view.ToDesign(pixel), finger); }
void Engine::PointerMove(Vec2 pixel, int finger) { pointers.Move(view.ToDesign(pixel), finger); }
void Engine::PointerUp(Vec2 pixel, int finger) { pointers.Up(view.ToDesign(pixel), finger); }

void Engine::TypeText(std::string_view text) {
  if (InputField* field = FindComponent<InputField>()) field->Type(text);
}

void Engine::SetPaused(bool paused) {
  // Held presses and drags end before the components hear of the pause, and none of them becomes a
  // tap.
  if (paused) pointers.CancelAll();
  world.Notify([&](Component& component) { component.OnApplicationPause(paused); });
  preferences.Save();
}

void Engine::SetFocused(bool focused) {
  world.Notify([&](Component& component) { component.OnApplicationFocus(focused); });
  preferences.Save();
}

void Engine::Quit() {
  world.Notify([](Component& component) { component.OnApplicationQuit(); });
  preferences.Save();
}

Typeface& Engine::GetTypeface(const Font& font) {
  // Fonts with the same path share one typeface. References handed out stay valid as others are
  // added, because a map does not move its entries.
  const std::string path = font.Path();
  auto known = typefaces.find(path);
  if (known == typefaces.end()) {
    known =
        typefaces.try_emplace(path, library.ReadText(path).value_or(""), host.GetRenderer(), host.GetDevice()).first;
  }
  return known->second;
}

Clock& Time() { return Engine::Current().clock; }
Preferences& Prefs() { return Engine::Current().preferences; }
LocalizationManager& Localization() { return Engine::Current().localization; }
Library& Content() { return Engine::Current().library; }
const View& Screen() { return Engine::Current().view; }
Chain<const Swipe&>& Swipes() { return Engine::Current().pointers.swiped; }
Typeface& TypefaceOf(const Font& font) { return Engine::Current().GetTypeface(font); }

}  // namespace nocturo
