/*
 * Converts one decoded frame into a bottom-up RGBA picture, through a swscale context that the
 * caller keeps between frames.
 */
#include "platform/desktop/ffmpeg_picture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace plumopal::platform::ffmpeg {

VideoPicture ConvertPicture(const AVFrame& frame, double seconds, const VideoFormat& video, ScalerPointer& scaler) {
  const auto format = static_cast<AVPixelFormat>(frame.format);
  // swscale aborts the program on a format that it cannot read.
  if (!Ffmpeg().sws_isSupportedInput(format)) throw Failure{"the pictures are in a format that cannot be shown"};
  if (frame.width != video.width || frame.height != video.height) throw Failure{"the picture changed size"};
  // The call may free the context it is given and return another, so ownership is released to it
  // first and the result taken back. Holding on to the old pointer would free it twice.
  scaler.reset(Ffmpeg().sws_getCachedContext(scaler.release(), frame.width, frame.height, format, frame.width,
                                             frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) throw Failure{"the pictures cannot be converted"};

  // Rounded, not cut: at 30 frames per second, 1.9999 seconds gives 59.997, which is frame 60.
  VideoPicture picture{.frame = std::llround(seconds * video.framesPerSecond),
                       .seconds = seconds,
                       .width = frame.width,
                       .height = frame.height};
  picture.rgba.resize(std::size_t{4} * frame.width * frame.height);
  // Written from the last row up, so that the bottom row comes first.
  std::uint8_t* rows[4] = {picture.rgba.data() + static_cast<std::ptrdiff_t>(4 * frame.width * (frame.height - 1))};
  // For a picture 4 wide and 3 high, writing starts at byte 32 and steps by -16, to 16 and then 0.
  const int strides[4] = {-4 * frame.width};
  Ffmpeg().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rows, strides);
  return picture;
}

}  // namespace plumopal::platform::ffmpeg
