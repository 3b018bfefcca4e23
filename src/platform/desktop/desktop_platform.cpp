/*
 * Builds the desktop's services as members of one object, and while the game is in the background
 * alternates between notifications and window events.
 */
#include "platform/desktop/desktop_platform.h"

namespace plumopal::platform {

// Members initialise in the header's order, so an unusable data folder throws before a window
// opens.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options, FolderClaim claim)
    : _app{.development = options.development, .language = options.language, .backend = options.backend},
      _data(PrepareDataFolder(options.dataFolder)),
      _window(options.size),
      _links(std::move(claim), options.launchLink, {.wake = SdlWindow::Wake, .raise = [this] { _window.Raise(); }}),
      _video(EpisodeFolders(_assets, _data)),
      _streams(EpisodeFolders(_assets, _data)) {
  _window.SetIcon(_assets.Locate("Icons/plumopal.png").value_or(""));
}

Services DesktopPlatform::Get() {
  return {_app,    _clock,          _assets,          _data,          _preferences, _http,
          _window, _microphone,     _video,           _streams,       _browser,     _links,
          _ads,    _firstAnalytics, _secondAnalytics, _notifications, _push};
}

void DesktopPlatform::WaitInBackground() {
  // Showing what is due first makes the wait run to the next notification still to come.
  _notifier.ShowDue();
  _window.WaitForEvent(_notifier.UntilNextDue());
}

}  // namespace plumopal::platform
