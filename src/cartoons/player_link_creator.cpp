/*
 * Finds the playable address for an episode: GetLink hands the blocking FindPlayerLink to a
 * worker, and that resolves the streams and picks one.
 */
#include "cartoons/player_link_creator.h"

#include <exception>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/streams.h"
#include "engine/system/application.h"
#include "engine/time/worker.h"
#include "cartoons/stream_choice.h"

namespace plumopal {

std::optional<std::string> FindPlayerLink(platform::StreamResolver& resolver, const std::string& videoUrl) {
  try {
    const std::optional<platform::MuxedStream> stream =
        StreamChoice::WithHighestVideoQualitySupported(resolver.Resolve(videoUrl));
    // Thrown to be caught just below, so that a video without a fitting stream ends like a failed
    // resolve, with one log line and no link.
    if (!stream) throw platform::StreamError("No supported streams in video '" + videoUrl + "'");
    return stream->url;
  } catch (const std::exception& error) {
    Log::Error("No link to play: {}", error.what());
    return std::nullopt;
  }
}

Task<std::optional<std::string>> PlayerLinkCreator::GetLink(std::string videoUrl) const {
  // The platform outlives the run, and the run's end waits for its workers.
  platform::StreamResolver& resolver = Application::Platform().streams;
  return OnWorker<std::optional<std::string>>(
      [&resolver, videoUrl = std::move(videoUrl)] { return FindPlayerLink(resolver, videoUrl); });
}

}  // namespace plumopal
