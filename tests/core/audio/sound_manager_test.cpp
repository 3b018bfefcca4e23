/*
 * Plays short named clips through the sound manager and checks which of them really start. The
 * fixture listens to the audio engine's own signal and collects the names, so a clip that was held
 * back by priority or by a mute is simply absent from the list.
 */
#include "core/audio/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() { AddManager(); }

  // Called again after Restart to give the new run a manager and a listener; the list of names
  // belongs to the fixture and carries on across it.
  void AddManager() {
    Object& object = Scene().AddChild("SoundManager");
    object.Add<SoundManager>();
    Audio::ClipStarted().Subscribe(object, [this](const AudioClip& clip) { started.push_back(clip.Name()); });
  }

  static SoundManager::Clip Clip(std::string name) {
    // 8000 samples at 8000 a second make one second of silence, so two seconds outlast a clip that
    // does not loop.
    return AudioClip::FromSamples(std::move(name), std::vector<float>(8000), 8000);
  }

  std::vector<std::string> started;
};

TEST_F(SoundManagerTest, ALoopGivesWayOnlyToItsOwnPriorityOrMore) {
  SoundManager::PlaySfx(Clip("shower"), true, 5);
  RunSeconds(2);
  // Priority 3 is below the loop's 5 and is refused; the equal 5 that follows takes the loop's
  // place.
  SoundManager::PlaySfx(Clip("held back"), false, 3);
  SoundManager::PlaySfx(Clip("equal"), false, 5);
  RunSeconds(2);
  // The one-second clip has ended and the loop it replaced does not come back. A finished sound
  // holds no priority either, so the next call starts with 3.
  EXPECT_FALSE(SoundManager::IsPlayingSfx());
  SoundManager::PlaySfx(Clip("in silence"), false, 3, 30);
  EXPECT_THAT(started, ElementsAre("shower", "equal", "in silence"));
  // The last call passes 30, yet the mixer stands at 20.
  EXPECT_EQ(AudioMixer::Volume("sfxVol"), 20);
}

TEST_F(SoundManagerTest, ThePlayersSwitchLastsAndATemporaryMuteDoesNot) {
  SoundManager::ToggleMuteSfx();
  SoundManager::TmpMuteAll(true);
  SoundManager::PlayMusic(Clip("hushed music"));
  SoundManager::PlaySfx(Clip("hushed effect"));

  // Neither hushed clip may have started by now: the list checked at the end still covers the time
  // before the restart.
  Restart();
  AddManager();
  EXPECT_TRUE(SoundManager::GetMuteStateFx());
  EXPECT_FALSE(SoundManager::GetMuteStateMs());
  SoundManager::PlayMusic(Clip("music"));
  EXPECT_THAT(started, ElementsAre("music"));
}

}  // namespace
}  // namespace plumopal::test
