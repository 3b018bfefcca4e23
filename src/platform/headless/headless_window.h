#pragma once

#include <deque>
#include <memory>

#include "platform/window.h"

namespace plumopal::platform {

class SdlSurface;

/// A window whose events come from a script. Its offscreen context is made by the first MakeCurrent, so a run that
/// never draws does not pay for one; glReadPixels reads the picture from the default framebuffer.
class HeadlessWindow final : public Window {
 public:
  explicit HeadlessWindow(PixelSize size);
  ~HeadlessWindow() override;

  std::optional<WindowEvent> PollEvent() override;
  /// Returns at once: only the caller could send an event.
  void WaitForEvent(std::chrono::milliseconds /*longest*/) override {}
  PixelSize Size() const override { return _size; }
  int RefreshRate() const override { return 60; }
  void SetKeepAwake(bool keepAwake) override { _keptAwake = keepAwake; }
  void MakeCurrent() override;
  void Present() override {}

  void Push(WindowEvent event);
  bool IsKeptAwake() const { return _keptAwake; }

 private:
  PixelSize _size;
  std::deque<WindowEvent> _events;
  std::unique_ptr<SdlSurface> _surface;
  bool _keptAwake = false;
};

}  // namespace plumopal::platform
