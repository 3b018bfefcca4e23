/*
 * Turns FFmpeg's negative return codes into a thrown `Failure` whose text is the caller's words
 * followed by the library's own description.
 */
#include "platform/desktop/ffmpeg_objects.h"

#include <fmt/core.h>

namespace plumopal::platform::ffmpeg {
namespace {

std::string ErrorName(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  Ffmpeg().av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

void Check(int code, std::string_view what) {
  if (code < 0) throw Failure{fmt::format("{}: {}", what, ErrorName(code))};
}

}  // namespace plumopal::platform::ffmpeg
