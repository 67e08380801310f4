/*
 * Ties SDL's resources to C++ scopes, so that each is given back by the call that matches its
 * type.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace nocturo {

// The pointer's type picks the overload, and unique_ptr does not call it for null.
struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag(flag), isRunning(SDL_InitSubSystem(flag) == 0) {}
  ~SdlSubsystem() {
    // SDL counts the starts of a subsystem, so a failed start must not take away another user's.
    if (isRunning) SDL_QuitSubSystem(flag);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  explicit operator bool() const { return isRunning; }

 private:
  Uint32 flag;
  bool isRunning;
};

}  // namespace nocturo
