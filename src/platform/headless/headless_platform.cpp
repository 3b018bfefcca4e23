/*
 * Builds the set of platform services from one options record and bundles it for the game. Members
 * are initialised in the order of their declaration, which puts both folders ahead of the video,
 * stream and push services that take them.
 */
#include "platform/headless/headless_platform.h"

namespace plumopal::platform {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : app{.development = options.development,
          .language = options.language,
          .backend = options.backend,
          .soundOutput = SoundOutput::Memory},
      clock(options.start),
      assets(options.assetFolder),
      data(PrepareDataFolder(options.dataFolder)),
      http(options.offline),
      window(options.size),
      video(EpisodeFolders(assets, data)),
      streams(EpisodeFolders(assets, data)),
      links(options.launchLink),
      push(options.pushToken.value_or(DeployedPushToken(assets))) {
  if (options.ytDlp) ytDlp = std::make_unique<YtDlpStreams>(EpisodeFolders(assets, data));
}

Services HeadlessPlatform::Get() {
  // The two resolvers are different classes, so the cast gives both branches their common base
  // type.
  StreamResolver& site = ytDlp ? static_cast<StreamResolver&>(*ytDlp) : streams;
  return {app,     clock, assets, data,           preferences,     http,          window, microphone, video, site,
          browser, links, ads,    firstAnalytics, secondAnalytics, notifications, push};
}

}  // namespace plumopal::platform
