/*
 * Shows and hides a window by switching its actor, and keeps one count of the open windows.
 * `SetCounted` touches that count only when the window's own flag changes, so destroying a window
 * after closing it takes nothing off twice.
 */
#include "core/ui/window.h"

#include "engine/base/run_local.h"

namespace plumopal {
namespace {

RunLocal<int> openCount;

}  // namespace

int Window::OpenCount() { return *openCount; }

void Window::Show() {
  if (IsVisible()) return;
  Actor().SetActive(true);
  DoShow();
  OnShow.Raise();
  // A listener may have closed it again.
  SetCounted(IsVisible());
}

void Window::Close() {
  if (!IsVisible()) return;
  OnHide.Raise();
  Actor().SetActive(false);
  DoClose();
  SetCounted(IsVisible());
}

Object& Window::Actor() const { return _actor ? *_actor : Owner().Find("Canvas"); }

void Window::OnCreate() {
  // Not through `Close`, which would raise `OnHide` for a window that was never shown.
  if (_hideOnAwake) Actor().SetActive(false);
}

void Window::OnDestroy() { SetCounted(false); }

void Window::SetCounted(bool isCounted) {
  if (isCounted != _isCounted) *openCount += isCounted ? 1 : -1;
  _isCounted = isCounted;
}

}  // namespace plumopal
