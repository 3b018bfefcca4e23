#pragma once

#include <vector>

#include "platform/desktop/ffmpeg_objects.h"

namespace plumopal::platform::ffmpeg {

/// Turns what `decoder` gives into interleaved stereo floats at the decoder's own rate. Throws a `Failure`.
ResamplerPointer OpenResampler(AVCodecContext& decoder);

/// The decoded frame's sound as interleaved stereo. Throws a `Failure` when it cannot be converted.
std::vector<float> Resample(SwrContext* resampler, const AVFrame& frame);

}  // namespace plumopal::platform::ffmpeg
