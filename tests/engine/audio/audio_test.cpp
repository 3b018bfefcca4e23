/*
 * Plays clips of constant level through an in-memory output and reads the gains straight off the
 * rendered samples. Frames and rendering are separate clocks: RunFrames moves the sources on,
 * Audio::Render produces the mix, and Listen alternates the two so that they stay in step. Tests
 * that only ask how long a sound lasts run frames without rendering. The last tests cover decoding
 * from files and the microphone's ring buffer.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone_loop.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

class AudioTest : public EngineTest {
 protected:
  /// A steady level, which makes gains easy to read off the mix.
  static std::shared_ptr<const AudioClip> Level(float level, float seconds) {
    // The length is rounded to whole samples, so 0.51 seconds become 11246 of them.
    return AudioClip::FromSamples("level", std::vector<float>(std::lround(seconds * 22050), level), 22050);
  }

  static AudioSource& AddSource(AudioSource::Setup setup = {}) {
    return Scene().AddChild("speaker").Add<AudioSource>(std::move(setup));
  }

  /// Runs frames and the mix side by side.
  std::vector<float> Listen(double seconds) {
    std::vector<float> mix;
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
      RunFrames();
      const std::vector<float> piece = Audio::Render(1.0f / 60);
      mix.insert(mix.end(), piece.begin(), piece.end());
    }
    return mix;
  }

  // Takes the last value after six frames, which leaves a change of gain time to finish before it
  // is read.
  float SettledLevel() { return Listen(0.1).back(); }

  int FramesUntilSilent(const AudioSource& source) {
    int frames = 0;
    // The cap of 1000 frames ends the loop even if a source never stops, so a failure shows up as
    // a wrong count rather than a hang.
    for (; source.IsPlaying() && frames < 1000; ++frames) RunFrames();
    return frames;
  }
};

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeWithOrWithoutAnOutput) {
  for (const bool hasOutput : {false, true}) {
    Restart();
    if (hasOutput) Audio::OpenMemory();
    Time::SetScale(0);
    AudioSource& source = AddSource({.clip = Level(0.1f, 0.51f), .playWhenEnabled = true});
    // 0.51 seconds at 60 frames a second are 30.6 frames, so the 31st ends the sound. The time
    // scale of 0 must not hold it up.
    EXPECT_EQ(FramesUntilSilent(source), 31);

    source.SetPitch(2);
    source.SetMuted(true);
    source.SetLoop(true);
    source.PlayOneShot(source.Clip());
    // At double pitch the clip takes 15.3 frames, hence 16. Looping is on, yet the one-shot still
    // ends, and being muted does not change its length.
    EXPECT_EQ(FramesUntilSilent(source), 16);

    source.Play();
    RunFrames(100);
    source.SetLoop(false);
    // One round takes 15.3 frames, so after 100 frames the seventh round is under way and ends at
    // 107.1. Switching the loop off lets that round finish: 7.1 more frames, hence 8.
    EXPECT_EQ(FramesUntilSilent(source), 8);
  }
}

TEST_F(AudioTest, WhatPlaysBeforeTheDeviceOpensIsHeardOnceItDoes) {
  // The game opens the device after its first picture, and the start screen's sounds begin in that first frame.
  AddSource({.clip = Level(0.1f, 1), .loop = true, .playWhenEnabled = true});
  AddSource({.clip = Level(0.2f, 0.5f), .playWhenEnabled = true});
  RunFrames();
  Audio::OpenMemory();
  // Both levels add up to 0.1 + 0.2. The second clip does not loop, so it must be read before its
  // half second is over.
  EXPECT_NEAR(SettledLevel(), 0.3f, 0.005f);
}

TEST_F(AudioTest, OneShotsAddUpAndEndWithTheirSource) {
  Audio::OpenMemory();
  int started = 0;
  const Subscription counting = Audio::ClipStarted().Subscribe([&started](const AudioClip&) { ++started; });
  AudioSource& source = AddSource({.clip = Level(0.1f, 1)});
  source.Play();
  source.Play();
  source.PlayOneShot(Level(0.4f, 0.15f), 0.5f);
  source.PlayOneShot(Level(0.05f, 1));
  source.PlayOneShot(nullptr);
  // The second Play restarts the clip instead of stacking it, so the sum is 0.1 + 0.4 * 0.5 + 0.05
  // = 0.35. By the next reading the one-shot of 0.15 seconds is over, which leaves 0.15.
  EXPECT_NEAR(SettledLevel(), 0.35f, 0.005f);
  EXPECT_NEAR(SettledLevel(), 0.15f, 0.005f);

  source.Owner().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(SettledLevel(), 0);
  // Two calls of Play and two one-shots count. The null clip and the Play on an inactive object do
  // not.
  EXPECT_EQ(started, 4);
}

TEST_F(AudioTest, VolumesApplyToWhatIsPlayingAndTheLimiterHoldsThePeak) {
  Audio::OpenMemory();
  AudioSource& source = AddSource({.clip = Level(0.1f, 0.2f), .loop = true, .volume = 0.5f, .mixerGroup = "music"});
  source.Play();
  AudioMixer::SetVolume("effects", -80);
  // The clip at half volume gives 0.05, and every 20 decibels are a factor of ten. 40 gives no
  // more than 20 does, so the group's gain stops at ten. At -80 the tolerance is 0 too, so the mix
  // must be exactly silent.
  for (const auto& [decibels, level] : {std::pair{0.f, 0.05f}, {-20, 0.005f}, {-80, 0}, {20, 0.5f}, {40, 0.5f}}) {
    AudioMixer::SetVolume("music", decibels);
    EXPECT_NEAR(SettledLevel(), level, level * 0.02f) << decibels;
  }
  source.SetMuted(true);
  EXPECT_EQ(SettledLevel(), 0);

  source.SetMuted(false);
  source.PlayOneShot(Level(0.9f, 1));
  // The loop alone gives 0.5, and the one-shot would carry the sum past 1. The limiter must keep
  // it there without pushing it below the loop's own level.
  EXPECT_THAT(SettledLevel(), testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
}

TEST_F(AudioTest, ALoopHasNoGapOverASlowFrameAndWaitsInTheBackground) {
  Audio::OpenMemory();
  AddSource({.clip = Level(0.2f, 0.3f), .loop = true, .playWhenEnabled = true});
  Listen(0.1);
  // Two seconds are rendered with no frame in between, so a clip of 0.3 seconds has to repeat
  // without any help from the frame loop.
  EXPECT_GT(std::ranges::min(Audio::Render(2)), 0.19f);
  EXPECT_GT(std::ranges::min(Listen(4)), 0.19f);

  AudioSource& voice = AddSource({.clip = Level(0.1f, 0.5f), .playWhenEnabled = true});
  device->window.Push(platform::FocusEvent{false});
  // The second in the background is longer than the voice's half second. That the voice still
  // plays afterwards shows that it was paused and did not run on unheard.
  EXPECT_EQ(std::ranges::max(Listen(1)), 0);
  device->window.Push(platform::FocusEvent{true});
  EXPECT_NEAR(SettledLevel(), 0.3f, 0.005f);
  EXPECT_TRUE(voice.IsPlaying());
}

TEST_F(AudioTest, AnOggClipSoundsAndRepeatsExactly) {
  Audio::OpenMemory();
  const auto clip = Resources::Load<AudioClip>("Sounds/Ui/coin");
  ASSERT_TRUE(clip);
  AddSource({.clip = clip, .loop = true, .playWhenEnabled = true, .volume = 0.5f});
  const std::vector<float> mix = Listen(clip->Length() * 3 + 0.1);
  // The mix holds two values for each moment, hence the factor of 2.
  const auto round = static_cast<std::size_t>(std::lround(clip->Length() * Audio::kMemoryRate)) * 2;
  EXPECT_GT(std::ranges::max(mix), 0.02f);
  // Compares the second round with the third and leaves out the first, where playback is only
  // starting. The extra 0.1 seconds in Listen make sure that the third is complete.
  for (std::size_t i = round; i < 2 * round; ++i) ASSERT_NEAR(mix[i], mix[i + round], 1e-3f) << i;
}

TEST_F(AudioTest, ADamagedSoundIsOneLogLine) {
  // Read before the switch to the test's own assets, while the game's files can still be found.
  const std::string whole = Resources::ReadFile("Music/home", {".ogg"}).value();
  const TempFolder& assets = UseOwnAssets();
  assets.Write("empty.ogg", "");
  assets.Write("text.ogg", "no sound at all");
  assets.Write("cut.ogg", whole.substr(0, whole.size() / 2));
  // Overwrites seven bytes in the middle and keeps the size, so the damage lies in the content and
  // not in the length.
  assets.Write("scratched.ogg", std::string(whole).replace(whole.size() / 2, 7, "scratch"));
  for (const char* name : {"empty", "text", "cut", "scratched"}) {
    EXPECT_FALSE(Resources::Load<AudioClip>(name));
    EXPECT_THAT(log.Problems(), testing::Contains(testing::HasSubstr(name)).Times(1));
  }
  EXPECT_EQ(log.Problems().size(), 4u);
}

TEST_F(AudioTest, TheMicrophoneWritesRoundItsBuffer) {
  MicrophoneLoop loop(device->microphone);
  ASSERT_TRUE(loop.Start(1, 4));
  // Six samples at 4 a second take 1.5 seconds, but the buffer holds one second, or four samples.
  // The last two wrap round onto the first two, and the write position ends at 6 - 4 = 2.
  device->microphone.Say({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 4);
  RunSeconds(1.5);
  loop.Poll();
  EXPECT_THAT(loop.Samples(), testing::ElementsAre(0.5f, 0.6f, 0.3f, 0.4f));
  EXPECT_EQ(loop.Position(), 2);

  device->microphone.SetAvailable(false);
  // A failed start also ends the recording that was running, so neither the loop nor the device is
  // left listening.
  EXPECT_FALSE(loop.Start(1, 4));
  EXPECT_FALSE(loop.IsRecording());
  EXPECT_FALSE(device->microphone.IsListening());
}

}  // namespace
}  // namespace plumopal::test
