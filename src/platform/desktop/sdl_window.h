#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/desktop/quit_signals.h"
#include "platform/desktop/sdl_surface.h"
#include "platform/window.h"

union SDL_Event;

namespace plumopal::platform {

/// A resizable window with vertical sync. F11 switches to full screen and back.
class SdlWindow final : public Window {
 public:
  /// Throws PlatformError when there is no display.
  explicit SdlWindow(PixelSize size);

  std::optional<WindowEvent> PollEvent() override;
  void WaitForEvent(std::chrono::milliseconds longest) override;
  PixelSize Size() const override;
  int RefreshRate() const override;
  void SetKeepAwake(bool keepAwake) override;
  void MakeCurrent() override { _surface.MakeCurrent(); }
  void Present() override;

  /// The picture that the desktop shows for the window in its task bar and switcher. A picture that cannot be read
  /// leaves the desktop's own, with a log line.
  void SetIcon(const std::string& pngFile);
  /// Brings the window to the front, restored if it was minimised. Main thread only.
  void Raise();
  /// Ends a WaitForEvent. From any thread.
  static void Wake();

 private:
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> OnMouse(PointerPhase phase, int x, int y);
  std::optional<WindowEvent> OnFinger(PointerPhase phase, const SDL_Event& event);
  std::optional<WindowEvent> OnKey(const SDL_Event& event);
  std::optional<WindowEvent> OnWindowChange(const SDL_Event& event);
  /// `across` and `down` run from 0 to 1, from the top left.
  PointerEvent PointerAt(PointerPhase phase, int touchId, float across, float down) const;
  bool IsTaken(int touchId) const;

  SdlSurface _surface;
  QuitSignals _signals;
  /// The touch ids of the fingers that are down, by SDL's own numbers.
  std::map<std::int64_t, int> _fingers;
  bool _mouseDown = false;
  bool _focused = true;
};

}  // namespace plumopal::platform
