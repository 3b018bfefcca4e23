/*
 * Has the ffmpeg program encode a generated picture sequence and a sine tone into a test clip, and
 * fails the running test with ffmpeg's own messages if that goes wrong.
 */
#include "support/video_clip.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/child_process.h"

namespace plumopal::test {

void VideoClip::Make(const std::filesystem::path& path, bool indexFirst) {
  // geq sets the luma of frame N to 20 N: frame 3 gets 60, which Level(3) turns into 44 * 255 /
  // 219 = 51.
  const std::string pictures =
      fmt::format("color=c=black:s={}x{}:r=12:d=1,format=yuv420p,geq=lum='N*20':cb=128:cr=128", kWidth, kHeight);
  const std::string tone = fmt::format("sine=frequency=440:sample_rate={}:duration=1", kSampleRate);
  std::vector<std::string> command = {"ffmpeg", "-v", "error", "-y",  "-f",   "lavfi", "-i",
                                      pictures, "-f", "lavfi", "-i",  tone,   "-c:v",  "libx264",
                                      "-g",     "5",  "-c:a",  "aac", "-b:a", "64k"};
  // ffmpeg applies output options to the file named after them, so these must come before the
  // path.
  if (indexFirst) command.insert(command.end(), {"-movflags", "+faststart"});
  command.push_back(path.string());
  ChildProcess ffmpeg(command);
  ASSERT_EQ(ffmpeg.Wait(), 0) << ffmpeg.Errors();
}

}  // namespace plumopal::test
