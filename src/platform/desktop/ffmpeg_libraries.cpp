/*
 * Fills a table of FFmpeg function pointers when it is first asked for, so that callers reach
 * FFmpeg through the table. Load opens the five libraries by versioned name and looks up each
 * function by its own name. Ffmpeg runs Load through LoadedOnce and gives out the result.
 */
#include "platform/desktop/ffmpeg_libraries.h"

#include "platform/desktop/shared_library.h"

namespace plumopal::platform {
namespace {

/// The versions the game was built against: another major version has other structures.
constexpr const char* kUtil = "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
// The name is joined at compile time: major version N of the headers gives libavcodec.so.N. Each
// library has its own number.
constexpr const char* kCodec = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kFormat = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kScale = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);
constexpr const char* kResample = "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR);

FfmpegLibraries Load() {
  // Starts with null pointers, so a member added to the table without a Bind here would crash at
  // its first call instead of throwing during loading.
  FfmpegLibraries f{};
  const SharedLibrary util(kUtil);
  // The member's type comes from the FFmpeg header but its address from the string, so the
  // compiler does not notice if the two name different functions.
  util.Bind(f.av_dict_free, "av_dict_free");
  util.Bind(f.av_dict_set, "av_dict_set");
  util.Bind(f.av_dict_set_int, "av_dict_set_int");
  util.Bind(f.av_frame_alloc, "av_frame_alloc");
  util.Bind(f.av_frame_free, "av_frame_free");
  util.Bind(f.av_frame_unref, "av_frame_unref");
  util.Bind(f.av_log_set_level, "av_log_set_level");
  util.Bind(f.av_rescale_q, "av_rescale_q");
  util.Bind(f.av_strdup, "av_strdup");
  util.Bind(f.av_strerror, "av_strerror");

  const SharedLibrary codec(kCodec);
  // The packet functions belong to libavcodec, although those for frames come from libavutil.
  codec.Bind(f.av_packet_alloc, "av_packet_alloc");
  codec.Bind(f.av_packet_free, "av_packet_free");
  codec.Bind(f.av_packet_unref, "av_packet_unref");
  codec.Bind(f.avcodec_alloc_context3, "avcodec_alloc_context3");
  codec.Bind(f.avcodec_find_decoder, "avcodec_find_decoder");
  codec.Bind(f.avcodec_flush_buffers, "avcodec_flush_buffers");
  codec.Bind(f.avcodec_free_context, "avcodec_free_context");
  codec.Bind(f.avcodec_open2, "avcodec_open2");
  codec.Bind(f.avcodec_parameters_to_context, "avcodec_parameters_to_context");
  codec.Bind(f.avcodec_receive_frame, "avcodec_receive_frame");
  codec.Bind(f.avcodec_send_packet, "avcodec_send_packet");

  const SharedLibrary format(kFormat);
  format.Bind(f.av_find_best_stream, "av_find_best_stream");
  format.Bind(f.av_read_frame, "av_read_frame");
  format.Bind(f.av_seek_frame, "av_seek_frame");
  format.Bind(f.avformat_alloc_context, "avformat_alloc_context");
  format.Bind(f.avformat_close_input, "avformat_close_input");
  format.Bind(f.avformat_find_stream_info, "avformat_find_stream_info");
  format.Bind(f.avformat_open_input, "avformat_open_input");

  const SharedLibrary scale(kScale);
  scale.Bind(f.sws_freeContext, "sws_freeContext");
  scale.Bind(f.sws_getCachedContext, "sws_getCachedContext");
  scale.Bind(f.sws_isSupportedInput, "sws_isSupportedInput");
  scale.Bind(f.sws_scale, "sws_scale");

  const SharedLibrary resample(kResample);
  resample.Bind(f.swr_alloc_set_opts2, "swr_alloc_set_opts2");
  resample.Bind(f.swr_convert, "swr_convert");
  resample.Bind(f.swr_free, "swr_free");
  resample.Bind(f.swr_get_out_samples, "swr_get_out_samples");
  resample.Bind(f.swr_init, "swr_init");
  // The pointers outlive the SharedLibrary objects above, so the libraries must stay loaded after
  // those are destroyed.
  return f;
}

}  // namespace

// Decoding calls this for every packet, so it must stay cheap after the first load.
const FfmpegLibraries& Ffmpeg() { return LoadedOnce<Load>(); }

}  // namespace plumopal::platform
