/*
 * Plays short generated clips through the video decoder and checks pictures, sound, seeking and
 * failure. A stream opens and decodes in the background, so the tests poll its status and take
 * pictures and sound by time. Grey levels that depend on the frame number show whether the right
 * picture came out. The clips are made once for the suite, and a loopback server plays the part of
 * the network.
 */
#include "platform/desktop/ffmpeg_video.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/video_clip.h"

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;
using test::VideoClip;

/// Longer than any test may take, so that a busy machine decides no outcome.
constexpr auto kPatience = std::chrono::seconds(120);
// A clip lasts one second, so its frame count is also its frame rate.
constexpr double kFrameSeconds = 1.0 / VideoClip::kFrames;

class FfmpegVideoTest : public testing::Test {
 protected:
  // Has to run before the first fixture object is built, since the video member reads the path of
  // clips.
  static void SetUpTestSuite() {
    clips = new test::TempFolder;
    VideoClip::Make(clips->Path() / "clip.mp4");
    VideoClip::Make(clips->Path() / "streamable.mp4", true);
  }
  static void TearDownTestSuite() { delete clips; }

  static std::string Clip(const std::string& name) { return (clips->Path() / name).string(); }
  static std::string Bytes(const std::string& name) { return clips->Read(name); }

  /// Waits until the condition holds; false when it never does.
  template <class Condition>
  static bool Await(Condition condition) {
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping.
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !condition();) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  /// Takes everything as it comes, until the stream is over one way or the other.
  static VideoStatus Finish(VideoStream& stream) {
    std::vector<float> sound;
    Await([&] {
      // A time far past the clip's end takes whatever has been decoded so far.
      stream.TakePicture(1e9);
      stream.TakeSound(1e9, sound);
      return stream.Status() == VideoStatus::Ended || stream.Status() == VideoStatus::Failed;
    });
    return stream.Status();
  }

  /// The picture due at that moment, once decoded.
  static std::optional<VideoPicture> PictureAt(VideoStream& stream, double seconds) {
    // Waits until decoding is half a frame past the moment asked for, so rounding in frame times
    // cannot pick the neighbour. A stream that ended or failed stops the wait as well, and the
    // result may then be empty.
    Await(
        [&] { return stream.ReadyUntil() > seconds + kFrameSeconds / 2 || stream.Status() != VideoStatus::Decoding; });
    return stream.TakePicture(seconds);
  }

  // Samples the pixel at row 10, column 10: four bytes per pixel, of which the first is red. In a
  // grey picture one channel is enough.
  static int GreyOf(const VideoPicture& picture) { return picture.rgba[std::size_t{4} * (picture.width * 10 + 10)]; }

  static inline test::TempFolder* clips = nullptr;
  // The clip folder is the one folder local files may come from; the refusal test below relies on
  // that.
  FfmpegVideo video{{clips->Path()}};
};

TEST_F(FfmpegVideoTest, DecodesEveryPictureInOrderWithItsSound) {
  const auto stream = video.Open(Clip("clip.mp4"));
  // The format is read only once opening is over.
  ASSERT_TRUE(Await([&] { return stream->Status() != VideoStatus::Opening; })) << stream->ErrorText();
  const VideoFormat format = stream->Format();
  EXPECT_EQ(format.width, VideoClip::kWidth);
  EXPECT_EQ(format.height, VideoClip::kHeight);
  EXPECT_EQ(format.frameCount, VideoClip::kFrames);
  EXPECT_DOUBLE_EQ(format.framesPerSecond, VideoClip::kFrames);
  EXPECT_NEAR(format.seconds, 1, kFrameSeconds);
  EXPECT_EQ(format.sampleRate, VideoClip::kSampleRate);

  std::vector<float> sound;
  for (int frame = 0; frame < VideoClip::kFrames; ++frame) {
    const std::optional<VideoPicture> picture = PictureAt(*stream, frame * kFrameSeconds);
    ASSERT_TRUE(picture) << "frame " << frame;
    EXPECT_EQ(picture->frame, frame);
    // Lossy coding shifts the levels a little, hence the tolerance of 8.
    EXPECT_NEAR(GreyOf(*picture), VideoClip::Level(frame), 8) << "frame " << frame;
    // Takes the sound up to the end of this picture, so that sound and pictures advance together.
    stream->TakeSound((frame + 1) * kFrameSeconds, sound);
  }
  EXPECT_TRUE(Await([&] { return stream->Status() == VideoStatus::Ended; })) << stream->ErrorText();
  // The tone is a second long; the sound handed out follows the pictures to the sample.
  EXPECT_NEAR(sound.size() / 2.0, VideoClip::kSampleRate, 1);
  // A track of the right length could still be silent.
  EXPECT_GT(*std::ranges::max_element(sound), 0.1f);
}

TEST_F(FfmpegVideoTest, SeekShowsTheFrameAskedFor) {
  const auto stream = video.Open(Clip("clip.mp4"));
  ASSERT_TRUE(Await([&] { return stream->Status() != VideoStatus::Opening; }));
  // Between key frames, on them, back and forth, after the end was reached.
  for (const int frame : {7, 2, 11, 5, 0}) {
    stream->Seek(frame);
    const std::optional<VideoPicture> picture = PictureAt(*stream, frame * kFrameSeconds);
    ASSERT_TRUE(picture) << "frame " << frame;
    EXPECT_EQ(picture->frame, frame);
    // The number alone could be right on stale pixels; the grey level ties the two together.
    EXPECT_NEAR(GreyOf(*picture), VideoClip::Level(frame), 8) << "frame " << frame;
  }
}

TEST_F(FfmpegVideoTest, RefusesOrFailsWhatCannotBePlayed) {
  const test::TempFolder outside;
  VideoClip::Make(outside.Path() / "elsewhere.mp4");
  // The link lies inside the allowed folder but leads out of it, so comparing the path's text
  // would not be enough.
  fs::create_symlink(outside.Path() / "elsewhere.mp4", clips->Path() / "link.mp4");
  const std::string whole = Bytes("clip.mp4");
  const std::string streamable = Bytes("streamable.mp4");
  // The plain clip has its index at the end, and keeping 60% loses it, so opening fails. The
  // streamable one has it in front: it opens and then breaks off among the pictures.
  clips->Write("cut-before-index.mp4", whole.substr(0, whole.size() * 6 / 10));
  clips->Write("cut-in-pictures.mp4", streamable.substr(0, streamable.size() * 6 / 10));
  clips->Write("noise.mp4", std::string(20000, 'x'));

  for (const std::string& address : std::vector<std::string>{
           Clip("missing.mp4"),
           (outside.Path() / "elsewhere.mp4").string(),
           Clip("link.mp4"),
           (clips->Path() / ".." / outside.Path().filename() / "elsewhere.mp4").string(),
           "clip.mp4",
           "concat:" + Clip("clip.mp4"),
           "ftp://127.0.0.1/clip.mp4",
           Clip("cut-before-index.mp4"),
           Clip("cut-in-pictures.mp4"),
           Clip("noise.mp4"),
       }) {
    // Open hands back a stream even for an address it refuses; the refusal shows as a Failed
    // status with a text.
    const auto stream = video.Open(address);
    EXPECT_EQ(Finish(*stream), VideoStatus::Failed) << address;
    EXPECT_FALSE(stream->ErrorText().empty()) << address;
  }
}

TEST_F(FfmpegVideoTest, PlaysOverHttpAndReportsADroppedConnection) {
  test::LoopbackServer server;
  server.Answer("/whole.mp4", {.body = Bytes("streamable.mp4")});
  // The connection closes before the whole body is sent. This must not pass for the regular end of
  // the clip.
  server.Answer("/dropped.mp4", {.body = Bytes("streamable.mp4"), .ending = test::Reply::Ending::HangUp});

  const auto whole = video.Open(server.Url("/whole.mp4"));
  EXPECT_EQ(Finish(*whole), VideoStatus::Ended) << whole->ErrorText();
  EXPECT_EQ(whole->Format().frameCount, VideoClip::kFrames);
  const auto dropped = video.Open(server.Url("/dropped.mp4"));
  EXPECT_EQ(Finish(*dropped), VideoStatus::Failed);
}

TEST_F(FfmpegVideoTest, StopsAtOnceWhileTheConnectionStalls) {
  test::LoopbackServer server;
  server.Answer("/stalled.mp4", {.body = Bytes("streamable.mp4"), .ending = test::Reply::Ending::Stall});
  auto stream = video.Open(server.Url("/stalled.mp4"));
  // Waits for the request to arrive; a stream dropped earlier would never have met the stall.
  ASSERT_TRUE(Await([&] { return !server.Requests("/stalled.mp4").empty(); }));
  stream.reset();  // Would wait out the stall if the decoder could not be interrupted.
}

}  // namespace
}  // namespace plumopal::platform
