#pragma once

#include <memory>

#include "platform/window.h"

struct SDL_Window;

namespace plumopal::platform {

/// An SDL window with an OpenGL ES 3.0 context.
class SdlSurface {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// Throws PlatformError when there is no display or no such context.
  SdlSurface(Kind kind, PixelSize size);

  SDL_Window* Handle() const { return _window.get(); }
  void MakeCurrent();

 private:
  /// Keeps SDL's video subsystem open.
  struct Video {
    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace plumopal::platform
