/*
 * Picks the stream to play by filtering for MP4 and ranking what is left by quality; the manifest
 * overload passes its muxed streams to the other.
 */
#include "cartoons/stream_choice.h"

#include <algorithm>
#include <vector>

namespace plumopal {

std::optional<platform::MuxedStream> StreamChoice::WithHighestVideoQualitySupported(
    std::span<const platform::MuxedStream> streams) {
  std::vector<platform::MuxedStream> playable;
  std::ranges::copy_if(streams, std::back_inserter(playable),
                       [](const platform::MuxedStream& stream) { return stream.container == "mp4"; });
  if (playable.empty()) return std::nullopt;
  // The stable sort keeps the listed order among equals: of 360, 720 and 720, the first 720 comes
  // to the front.
  std::ranges::stable_sort(playable, std::ranges::greater(), &platform::MuxedStream::videoQuality);
  return playable.front();
}

std::optional<platform::MuxedStream> StreamChoice::WithHighestVideoQualitySupported(
    const platform::StreamManifest& manifest) {
  return WithHighestVideoQualitySupported(manifest.muxed);
}

}  // namespace plumopal
