/*
 * Replays pushed events first in, first out, and makes the drawing surface on demand. An empty
 * queue gives nullopt.
 */
#include "platform/headless/headless_window.h"

#include "platform/desktop/sdl_surface.h"

namespace plumopal::platform {

HeadlessWindow::HeadlessWindow(PixelSize size) : _size(size) {}

// Defined here, where SdlSurface is a complete type: the unique_ptr needs that to delete the
// surface.
HeadlessWindow::~HeadlessWindow() = default;

std::optional<WindowEvent> HeadlessWindow::PollEvent() {
  if (_events.empty()) return std::nullopt;
  std::optional<WindowEvent> event = std::move(_events.front());
  _events.pop_front();
  return event;
}

void HeadlessWindow::Push(WindowEvent event) { _events.push_back(std::move(event)); }

void HeadlessWindow::MakeCurrent() {
  if (!_surface) _surface = std::make_unique<SdlSurface>(SdlSurface::Kind::Offscreen, _size);
  _surface->MakeCurrent();
}

}  // namespace plumopal::platform
