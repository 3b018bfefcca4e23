/*
 * Brings up SDL's video subsystem, then a window, then its OpenGL ES context, each needing the one
 * before. A failure at any step throws, and the members already built are undone in reverse order.
 */
#include "platform/desktop/sdl_surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/platform_error.h"

namespace plumopal::platform {
namespace {

SDL_Window* OpenWindow(PixelSize size) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow("Plumopal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw PlatformError(fmt::format("cannot open a window: {}", SDL_GetError()));
  return window;
}

}  // namespace

SdlSurface::Video::Video(Kind kind) {
  // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (kind == Kind::Offscreen) {
    // The override priority wins even over a driver named in the environment, which the plain hint
    // below gives way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing. Wayland's library complains on standard error
    // when it is tried in vain.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // The destructor does not run after a throw here, which is right, since no subsystem was opened
  // that it would have to close.
  if (!started) throw PlatformError(fmt::format("no display: {}", SDL_GetError()));
}

SdlSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlSurface::SdlSurface(Kind kind, PixelSize size)
    : _video(kind),
      _window(OpenWindow(size), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) throw PlatformError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

void SdlSurface::MakeCurrent() { SDL_GL_MakeCurrent(_window.get(), _context.get()); }

}  // namespace plumopal::platform
