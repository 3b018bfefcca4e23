#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/ffmpeg_libraries.h"

/// What the videos' reading, decoding and converting share: FFmpeg's errors as failures, and owners that free its
/// objects.
namespace plumopal::platform::ffmpeg {

/// Thrown by the decoding thread; its text becomes the stream's error.
struct Failure {
  std::string text;
};

/// Throws a `Failure` naming `what` and FFmpeg's error when `code` is one.
void Check(int code, std::string_view what);

struct FormatCloser {
  void operator()(AVFormatContext* context) const { Ffmpeg().avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { Ffmpeg().avcodec_free_context(&context); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { Ffmpeg().av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { Ffmpeg().av_packet_free(&packet); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { Ffmpeg().sws_freeContext(scaler); }
};
struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { Ffmpeg().swr_free(&resampler); }
};

using CodecPointer = std::unique_ptr<AVCodecContext, CodecFreer>;
using ScalerPointer = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerPointer = std::unique_ptr<SwrContext, ResamplerFreer>;

}  // namespace plumopal::platform::ffmpeg
