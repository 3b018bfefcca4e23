#pragma once

#include <filesystem>

namespace plumopal::test {

/// A clip made with the ffmpeg program: H.264 and AAC in MP4, 64x48, 12 frames at 12 a second, with a tone. Frame k
/// is an even grey, lighter by the frame, so a picture tells which frame it is.
struct VideoClip {
  static constexpr int kFrames = 12;
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  static constexpr int kSampleRate = 44100;

  /// The red, green and blue of frame k's pixels: its luma, 20 k, stretched from video range to full range.
  static constexpr int Level(int frame) { return frame == 0 ? 0 : (20 * frame - 16) * 255 / 219; }

  /// Writes the clip to `path`. With `indexFirst`, its index comes before the pictures, as a stream needs.
  static void Make(const std::filesystem::path& path, bool indexFirst = false);
};

}  // namespace plumopal::test
