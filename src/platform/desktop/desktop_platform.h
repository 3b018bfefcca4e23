#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/disk_folder.h"
#include "platform/desktop/ffmpeg_video.h"
#include "platform/desktop/local_ad_network.h"
#include "platform/desktop/sdl_microphone.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system_browser.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/ytdlp_streams.h"
#include "platform/local_push.h"
#include "platform/notification_file.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace plumopal::platform {

struct DesktopOptions {
  /// Created when missing, by PrepareDataFolder.
  std::filesystem::path dataFolder;
  PixelSize size = kDefaultWindowSize;
  std::string language;
  std::string launchLink;
  std::string backend;
  bool development = false;
};

/// The outside world on a Linux desktop.
class DesktopPlatform {
 public:
  /// `claim` is that of the data folder (ClaimOrHandOver). Throws PlatformError when the data folder is unusable or
  /// there is no display.
  DesktopPlatform(const DesktopOptions& options, FolderClaim claim);

  Services Get();
  /// For while the game is in the background: sleeps until the window has news, showing each notification as its
  /// time comes.
  void WaitInBackground();

 private:
  AppInfo _app;
  SystemClock _clock;
  DiskFolder _assets{InstalledAssetFolder()};
  DiskFolder _data;
  SdlWindow _window;
  DesktopLinks _links;
  Preferences _preferences{_data};
  CurlHttp _http;
  SdlMicrophone _microphone;
  FfmpegVideo _video;
  YtDlpStreams _streams;
  SystemBrowser _browser;
  LocalAdNetwork _ads{_http, std::chrono::milliseconds(600)};
  AnalyticsFile _firstAnalytics{_data, 1};
  AnalyticsFile _secondAnalytics{_data, 2};
  NotificationFile _notifications{_data};
  DesktopNotifier _notifier{_notifications, _clock, _assets};
  LocalPushService _push{DeployedPushToken(_assets)};
};

}  // namespace plumopal::platform
