/*
 * Drives the engine from SDL: each turn handles the waiting events, runs the fixed steps that are
 * due, shows a frame and sleeps until the next step. Mouse and touch input become pointer calls in
 * window pixels, told apart by finger number. Losing the focus sets isAway, which stops the steps,
 * suspends the mixer and makes the loop wait for events instead of turning freely.
 */
#include "host/window/game_loop.h"

#include <thread>
#include <utility>

#include "host/app_lifecycle.h"
#include "host/window/step_pacer.h"

namespace nocturo {

void GameLoop::Run(const std::string& firstScene) {
  using RealTime = std::chrono::steady_clock;

  engine.Resize(host.window.PixelSize());
  engine.Open(firstScene);
  StepPacer pacer(RealTime::now());
  while (!engine.IsQuitRequested()) {
    // Given null, SDL waits but leaves the event in the queue, so the poll below still handles it.
    if (isAway) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // The pacer is asked even while away. After a long wait it deals at most 4 steps and drops the
    // rest, so coming back does not set off a burst.
    for (int steps = pacer.TakeSteps(RealTime::now()); steps > 0 && !isAway; --steps) engine.Step();
    host.window.Show(engine.BuildFrame());
    std::this_thread::sleep_until(pacer.NextStep());
  }
  engine.Quit();
}

void GameLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return engine.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
      return host.window.ResetGraphics();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return engine.PointerMove(host.window.ToPixels(event.motion.x, event.motion.y), kMouseFinger);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_TEXTINPUT:
      return engine.TypeText(event.text.text);
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym.sym);
    default:
      return;
  }
}

void GameLoop::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      engine.Resize(host.window.PixelSize());
      return host.window.Invalidate();
    case SDL_WINDOWEVENT_EXPOSED:
      return host.window.Invalidate();
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetAway(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetAway(false);
    default:
      return;
  }
}

void GameLoop::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 pixel = host.window.ToPixels(event.x, event.y);
  if (event.state == SDL_RELEASED) return engine.PointerUp(pixel, kMouseFinger);
  // Not every desktop gives the focus back with a click.
  SetAway(false);
  engine.PointerDown(pixel, kMouseFinger);
}

void GameLoop::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they are not on the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives finger positions as shares of the window: 0.5 across 1080 pixels becomes 540.
  const Vec2 pixel = Vec2{event.x, event.y} * host.window.PixelSize();
  const std::pair id{event.touchId, event.fingerId};
  if (event.type == SDL_FINGERDOWN) {
    SetAway(false);
    // Numbers are not reused, even when SDL reuses a finger's id. The first touch gets 1, since 0
    // is the mouse.
    fingers[id] = ++lastFinger;
    return engine.PointerDown(pixel, lastFinger);
  }
  const auto finger = fingers.find(id);
  // A move or release without a recorded press is dropped, so the engine gets no release for a
  // finger it never saw go down.
  if (finger == fingers.end()) return;
  if (event.type == SDL_FINGERMOTION) return engine.PointerMove(pixel, finger->second);
  engine.PointerUp(pixel, finger->second);
  fingers.erase(finger);
}

void GameLoop::HandleKey(SDL_Keycode key) {
  // SDL's text events do not carry these keys, so they are typed as control characters.
  if (key == SDLK_BACKSPACE) engine.TypeText("\b");
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine.TypeText("\n");
}

void GameLoop::SetAway(bool away) {
  // Only a real change goes on. A minimize that follows a loss of focus finds isAway already true,
  // so LeaveApp runs once.
  if (std::exchange(isAway, away) == away) return;
  host.mixer.SetSuspended(away);
  if (away) {
    LeaveApp(engine);
  } else {
    ReturnToApp(engine);
  }
}

}  // namespace nocturo
