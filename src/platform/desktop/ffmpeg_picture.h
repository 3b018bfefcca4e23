#pragma once

#include "platform/desktop/ffmpeg_objects.h"
#include "platform/video.h"

namespace plumopal::platform::ffmpeg {

/// The decoded frame, due at `seconds`, as RGBA with the bottom row first. `scaler` is made, or remade, to suit the
/// frame. Throws a `Failure` when the frame's format cannot be read or its size is not the video's.
VideoPicture ConvertPicture(const AVFrame& frame, double seconds, const VideoFormat& video, ScalerPointer& scaler);

}  // namespace plumopal::platform::ffmpeg
