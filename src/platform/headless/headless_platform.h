#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/ffmpeg_video.h"
#include "platform/desktop/local_ad_network.h"
#include "platform/desktop/ytdlp_streams.h"
#include "platform/headless/headless_browser.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_data_folder.h"
#include "platform/headless/headless_http.h"
#include "platform/headless/headless_links.h"
#include "platform/headless/headless_microphone.h"
#include "platform/headless/headless_streams.h"
#include "platform/headless/headless_window.h"
#include "platform/local_push.h"
#include "platform/notification_file.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace plumopal::platform {

struct HeadlessOptions {
  /// Required; created when missing.
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder = InstalledAssetFolder();
  DateTime start = *DateTime::FromParts(2027, 3, 1, 10);  // NOLINT(bugprone-unchecked-optional-access): a date
  PixelSize size = kDefaultWindowSize;
  std::string language = "English";
  bool offline = false;
  /// The video site is asked through the installed yt-dlp, as by the game, instead of knowing only what `streams` is
  /// given to serve.
  bool ytDlp = false;
  bool development = false;
  std::string launchLink;
  std::string backend;
  /// In place of the deployment's.
  std::optional<std::string> pushToken;
};

/// The outside world of tests and of the driver: real files and real HTTP, and a script for everything else.
struct HeadlessPlatform {
  /// Throws PlatformError when the data folder is unusable.
  explicit HeadlessPlatform(const HeadlessOptions& options);

  Services Get();

  AppInfo app;
  HeadlessClock clock;
  DiskFolder assets;
  HeadlessDataFolder data;
  Preferences preferences{data};
  HeadlessHttp http;
  HeadlessWindow window;
  HeadlessMicrophone microphone{clock};
  /// Decodes for real, in the asset and data folders.
  FfmpegVideo video;
  HeadlessStreams streams;
  /// Only with the option `ytDlp`, and then in place of `streams`.
  std::unique_ptr<YtDlpStreams> ytDlp;
  HeadlessBrowser browser;
  HeadlessLinks links;
  LocalAdNetwork ads{http, {}};
  AnalyticsFile firstAnalytics{data, 1};
  AnalyticsFile secondAnalytics{data, 2};
  /// Keeps the list and shows nothing.
  NotificationFile notifications{data};
  LocalPushService push;
};

}  // namespace plumopal::platform
