/*
 * Sets up a resampler that changes only sample format and channel layout, and runs decoded frames
 * through it.
 */
#include "platform/desktop/ffmpeg_sound.h"

#include <cstddef>
#include <cstdint>

namespace plumopal::platform::ffmpeg {

ResamplerPointer OpenResampler(AVCodecContext& decoder) {
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* resampler = nullptr;
  Check(Ffmpeg().swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, decoder.sample_rate, &decoder.ch_layout,
                                     decoder.sample_fmt, decoder.sample_rate, 0, nullptr),
        "sound");
  // Owned before `swr_init`, so that a failure thrown there still frees the resampler.
  ResamplerPointer owned(resampler);
  Check(Ffmpeg().swr_init(resampler), "sound");
  return owned;
}

std::vector<float> Resample(SwrContext* resampler, const AVFrame& frame) {
  // An upper bound that counts samples still held in the resampler. The vector is cut to what was
  // really written below: 1024 frames leave 2048 floats.
  std::vector<float> stereo(static_cast<std::size_t>(2 * Ffmpeg().swr_get_out_samples(resampler, frame.nb_samples)));
  auto* out = reinterpret_cast<std::uint8_t*>(stereo.data());
  const int frames = Ffmpeg().swr_convert(resampler, &out, static_cast<int>(stereo.size() / 2),
                                          const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
  Check(frames, "the sound is damaged");
  stereo.resize(std::size_t{2} * frames);
  return stereo;
}

}  // namespace plumopal::platform::ffmpeg
