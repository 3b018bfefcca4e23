/*
 * Plays short clips in a running scene and checks which frames are shown, which events fire and
 * how often, and which state the player ends in. The fixture makes a clip, points the player at it
 * and counts its starts and ends. Decoding takes real time while the scene advances by simulated
 * frames, so the tests wait on a condition with RunUntil rather than for a fixed number of frames.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/video_clip.h"

namespace plumopal::test {
namespace {

/// Many times the clip's length, so that a busy machine decides no outcome.
constexpr int kPatienceFrames = 60 * 120;

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() {
    // The clip has to lie in the data folder: the last test shows that the same clip elsewhere is
    // refused.
    VideoClip::Make(dataFolder.Path() / "clip.mp4");
    player.SetAddress((dataFolder.Path() / "clip.mp4").string());
    player.Started().Subscribe(player, [this] { ++starts; });
    player.Ended().Subscribe(player, [this] { ++ends; });
  }

  /// Runs frames until the condition holds, giving the decoder a moment between them.
  template <class Condition>
  bool RunUntil(Condition condition) {
    // The condition is checked before the first frame and again after each one, so it may also
    // gather what it sees, as the lambdas below do.
    for (int frame = 0; !condition(); ++frame) {
      if (frame == kPatienceFrames) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return true;
  }

  // Made before the constructor's body runs, which already sets its address and subscribes to it.
  VideoPlayer& player = Scene().AddChild("screen").Add<VideoPlayer>();
  int starts = 0;
  int ends = 0;
};

TEST_F(VideoPlayerTest, PlaysEveryFrameToTheEndAndSaysSoOnce) {
  player.Play();
  // The frame count, length and picture are read only once playback has started.
  ASSERT_TRUE(RunUntil([&] { return starts > 0; }));
  EXPECT_EQ(player.FrameCount(), VideoClip::kFrames);
  EXPECT_NEAR(player.Length(), 1, 0.1);
  EXPECT_EQ(player.Picture()->Size(), Vec2(VideoClip::kWidth, VideoClip::kHeight));

  std::vector<std::int64_t> shown;
  ASSERT_TRUE(RunUntil([&] {
    // Notes a frame only when it changes, so a skipped frame or a step back would show up in the
    // list.
    if (shown.empty() || shown.back() != player.Frame()) shown.push_back(player.Frame());
    return ends > 0;
  }));
  EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_NEAR(player.TimePlayed(), player.Length(), 0.05);
  // Time for a second Ended to arrive, if the player were to send one.
  RunSeconds(0.5);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player.CurrentState(), VideoPlayer::State::Ended);
}

TEST_F(VideoPlayerTest, PauseHoldsTheFrameAndSeekShowsTheOneAskedFor) {
  player.Play();
  ASSERT_TRUE(RunUntil([&] { return player.Frame() >= 3; }));
  player.Pause();
  const std::int64_t held = player.Frame();
  const double time = player.TimePlayed();
  RunSeconds(0.5);
  EXPECT_EQ(player.Frame(), held);
  EXPECT_EQ(player.TimePlayed(), time);

  // Three quarters of twelve frames is frame 9. The new picture has to be decoded first, hence the
  // wait, and the pause must outlast the seek.
  player.SetPosition(0.75f);
  ASSERT_TRUE(RunUntil([&] { return player.Frame() == 9; }));
  RunSeconds(0.5);
  EXPECT_EQ(player.Frame(), 9) << "still paused";
  EXPECT_NEAR(player.Position(), 0.75f, 1e-6);

  player.Play();
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
  // Going on after a pause or a seek is not a new start.
  EXPECT_EQ(starts, 1);
}

TEST_F(VideoPlayerTest, PlaysToTheEndWhenTheSoundStopsEarlyOrGoesOnLate) {
  // Each leaves the decoder with a full queue of one kind and none of the other for longer than it reads ahead, so
  // a player that waits for both to be there waits for ever.
  struct Uneven {
    double pictureSeconds;
    double soundSeconds;
  };
  // First the sound ends 2.9 seconds before the picture, then it goes on for 5 seconds after it.
  for (const auto [pictureSeconds, soundSeconds] : {Uneven{3, 0.1}, Uneven{1, 6}}) {
    const std::filesystem::path clip = dataFolder.Path() / "uneven.mp4";
    ChildProcess ffmpeg({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                         fmt::format("testsrc=size=64x48:rate=12:duration={}", pictureSeconds), "-f", "lavfi", "-i",
                         fmt::format("sine=frequency=440:duration={}", soundSeconds), "-c:v", "libx264", "-pix_fmt",
                         "yuv420p", "-c:a", "aac", clip.string()});
    ASSERT_EQ(ffmpeg.Wait(), 0) << ffmpeg.Errors();
    player.Stop();
    player.SetAddress(clip.string());
    // A count left from the round before would end the wait below at once.
    ends = 0;
    player.Play();
    std::int64_t lastShown = -1;
    ASSERT_TRUE(RunUntil([&] {
      lastShown = std::max(lastShown, player.Frame());
      return ends > 0;
    })) << soundSeconds
        << " s of sound: stuck at frame " << player.Frame();
    // At 12 frames a second, 3 seconds end on frame 35 and 1 second on frame 11.
    EXPECT_EQ(lastShown, std::llround(12 * pictureSeconds) - 1) << soundSeconds << " s of sound";
  }
}

TEST_F(VideoPlayerTest, FailsCleanlyAndCanBeStopped) {
  // Holds a whole, playable clip, so only its place can make it fail.
  const TempFolder outside;
  outside.Write("clip.mp4", dataFolder.Read("clip.mp4"));
  dataFolder.Write("cut.mp4", dataFolder.Read("clip.mp4").substr(0, 5000));
  for (const std::filesystem::path& address :
       {dataFolder.Path() / "missing.mp4", dataFolder.Path() / "cut.mp4", outside.Path() / "clip.mp4"}) {
    std::vector<std::string> reasons;
    // Lives for one round, like the list it fills, so each address is judged by its own single
    // reason.
    const Subscription listening = player.Failed().Subscribe([&](const std::string& why) { reasons.push_back(why); });
    player.SetAddress(address.string());
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return player.CurrentState() == VideoPlayer::State::Failed; })) << address;
    EXPECT_THAT(reasons, testing::SizeIs(1)) << address;
    EXPECT_EQ(starts, 0) << address;
    // Stop also leads out of the failed state, and the next round starts from there.
    player.Stop();
    EXPECT_EQ(player.CurrentState(), VideoPlayer::State::Stopped);
  }
  EXPECT_THAT(log.Problems(), testing::SizeIs(3));
}

}  // namespace
}  // namespace plumopal::test
