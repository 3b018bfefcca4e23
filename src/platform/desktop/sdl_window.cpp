/*
 * Turns SDL's event queue into WindowEvents and carries out the game's requests on the window.
 * PollEvent passes each raw event to Translate, which drops it or hands it to the handler for
 * mouse, finger, key or window changes. Mouse and fingers share one range of touch ids, tracked in
 * _mouseDown and _fingers, and both end in PointerAt, which gives drawable pixels counted from the
 * bottom left. Wake and PushQuit go through the same queue, so they also end a wait.
 */
#include "platform/desktop/sdl_window.h"

#include <algorithm>
#include <limits>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"

namespace plumopal::platform {
namespace {

constexpr int kMouseTouchId = 0;
constexpr int kUsualRefreshRate = 60;
constexpr PixelSize kSmallestSize{320, 180};

void PushQuit() {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

}  // namespace

SdlWindow::SdlWindow(PixelSize size) : _surface(SdlSurface::Kind::OnScreen, size), _signals(PushQuit) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Otherwise SDL would report a touch as a mouse event too, and one finger would arrive through
  // both OnFinger and OnMouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A window asked for below the smallest size keeps its own measure as the limit: 200 by 300
  // gives a minimum of 200 by 180.
  SDL_SetWindowMinimumSize(_surface.Handle(), std::min(size.width, kSmallestSize.width),
                           std::min(size.height, kSmallestSize.height));
  SDL_StopTextInput();
  // SDL holds the screen saver off by default; here that is left to SetKeepAwake.
  SDL_EnableScreenSaver();
  SDL_GL_SetSwapInterval(1);
}

std::optional<WindowEvent> SdlWindow::PollEvent() {
  // Ignored events are skipped within the loop, so an empty result means that the queue is
  // drained.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<WindowEvent> translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

void SdlWindow::WaitForEvent(std::chrono::milliseconds longest) {
  constexpr std::chrono::milliseconds::rep kLongest = std::numeric_limits<int>::max();
  // With a null event SDL leaves what arrived in the queue, for PollEvent to fetch. The clamp
  // turns a negative wait into 0 and keeps a very long one from overflowing int.
  SDL_WaitEventTimeout(nullptr,
                       static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(longest.count(), 0, kLongest)));
}

PixelSize SdlWindow::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(_surface.Handle(), &size.width, &size.height);
  return size;
}

int SdlWindow::RefreshRate() const {
  // Zeroed, so that a failed query ends in the usual rate, as does a display whose rate SDL
  // reports as 0.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_surface.Handle()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void SdlWindow::SetKeepAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void SdlWindow::Present() { SDL_GL_SwapWindow(_surface.Handle()); }

void SdlWindow::SetIcon(const std::string& pngFile) {
  SDL_Surface* icon = IMG_Load(pngFile.c_str());
  if (!icon) {
    Log::Warning("The window has no icon: {}", IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(_surface.Handle(), icon);
  // SDL keeps its own copy of the icon, so the loaded one is released here.
  SDL_FreeSurface(icon);
}

void SdlWindow::Raise() {
  SDL_RestoreWindow(_surface.Handle());
  SDL_RaiseWindow(_surface.Handle());
}

void SdlWindow::Wake() {
  // Translate drops this type in its default case, so the wait ends without the game seeing an
  // event.
  SDL_Event wake{.type = SDL_USEREVENT};
  SDL_PushEvent(&wake);
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return OnMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION: return OnMouse(PointerPhase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN: return OnFinger(PointerPhase::Down, event);
    case SDL_FINGERMOTION: return OnFinger(PointerPhase::Move, event);
    case SDL_FINGERUP: return OnFinger(PointerPhase::Up, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event);
    case SDL_WINDOWEVENT: return OnWindowChange(event);
    // SDL leaves the dropped text to the receiver, so it has to be freed even though it is
    // ignored.
    case SDL_DROPFILE:
    // A file dropped on the window means nothing to the game; links come through DesktopLinks.
    case SDL_DROPTEXT: SDL_free(event.drop.file); return std::nullopt;
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> SdlWindow::OnMouse(PointerPhase phase, int x, int y) {
  // While a finger holds id 0 the mouse is ignored, so that two pointers never share an id. A
  // button pressed in that time leaves _mouseDown false, and its later release is dropped as well.
  const bool fingerHasItsId = !_mouseDown && IsTaken(kMouseTouchId);
  if (fingerHasItsId || (phase == PointerPhase::Up && !_mouseDown)) return std::nullopt;
  if (phase != PointerPhase::Move) _mouseDown = phase == PointerPhase::Down;
  PixelSize points;
  SDL_GetWindowSize(_surface.Handle(), &points.width, &points.height);
  // The half aims at the middle of a window point: in a window 100 wide, x = 0 becomes 0.005 and x
  // = 99 becomes 0.995.
  return PointerAt(phase, kMouseTouchId, (static_cast<float>(x) + 0.5f) / static_cast<float>(points.width),
                   (static_cast<float>(y) + 0.5f) / static_cast<float>(points.height));
}

std::optional<WindowEvent> SdlWindow::OnFinger(PointerPhase phase, const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (phase == PointerPhase::Down) {
    // Takes the lowest free id: with the mouse down on 0 and a finger on 1, the next finger gets
    // 2.
    int freeId = 0;
    while (IsTaken(freeId)) ++freeId;
    _fingers.try_emplace(finger.fingerId, freeId);
  }
  const auto known = _fingers.find(finger.fingerId);
  if (known == _fingers.end()) return std::nullopt;
  // Built before the erase, which makes `known` invalid and frees the id for the next finger.
  const PointerEvent pointer = PointerAt(phase, known->second, finger.x, finger.y);
  if (phase == PointerPhase::Up) _fingers.erase(known);
  return pointer;
}

std::optional<WindowEvent> SdlWindow::OnKey(const SDL_Event& event) {
  if (event.key.repeat) return std::nullopt;
  const bool down = event.key.state == SDL_PRESSED;
  // F11 is handled here, and neither its press nor its release reaches the game.
  if (event.key.keysym.sym != SDLK_F11) return KeyEvent{SDL_GetKeyName(event.key.keysym.sym), down};
  if (down) {
    const bool fullScreen = SDL_GetWindowFlags(_surface.Handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_surface.Handle(), fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  return std::nullopt;
}

std::optional<WindowEvent> SdlWindow::OnWindowChange(const SDL_Event& event) {
  bool focused = _focused;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
    // A restored window counts as focused only if it has the keyboard already; otherwise
    // FOCUS_GAINED tells.
    case SDL_WINDOWEVENT_RESTORED: focused |= SDL_GetKeyboardFocus() == _surface.Handle(); break;
    default: break;
  }
  // Losing the focus and then being minimised gives one FocusEvent, not two.
  if (focused == _focused) return std::nullopt;
  _focused = focused;
  return FocusEvent{focused};
}

PointerEvent SdlWindow::PointerAt(PointerPhase phase, int touchId, float across, float down) const {
  const PixelSize size = Size();
  // Flips the vertical axis: a quarter of the way down a drawable 800 high gives 600.
  return {phase, touchId, across * static_cast<float>(size.width), (1 - down) * static_cast<float>(size.height)};
}

bool SdlWindow::IsTaken(int touchId) const {
  return (touchId == kMouseTouchId && _mouseDown) ||
         std::ranges::any_of(_fingers, [touchId](const auto& finger) { return finger.second == touchId; });
}

}  // namespace plumopal::platform
