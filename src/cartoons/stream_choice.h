#pragma once

#include <optional>
#include <span>

#include "platform/streams.h"

namespace plumopal {

/// Which of a video's streams the cartoon player takes.
struct StreamChoice {
  /// Of the muxed MP4 streams, the one of the highest video quality; the first listed among equals. None without one.
  static std::optional<platform::MuxedStream> WithHighestVideoQualitySupported(
      std::span<const platform::MuxedStream> streams);
  /// The same among the manifest's muxed streams.
  static std::optional<platform::MuxedStream> WithHighestVideoQualitySupported(
      const platform::StreamManifest& manifest);
};

}  // namespace plumopal
