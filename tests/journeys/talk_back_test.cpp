/*
 * Speaks made-up sound into the device's microphone and checks when the pet listens, what it says
 * back and what stops it. Visit launches the game and starts collecting the samples of each clip
 * that is played, so phrases holds what was heard since then. The tests move the clock with waits
 * and time limits, and many of the durations are tied to the length of the speech. Other tests
 * expect phrases to stay empty.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "core/constants/scene_name.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "pet/speech_repeater.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::IsEmpty;

constexpr int kRate = 22050;

/// Syllables on a rising note, so that no stretch is like another. The first fades in from silence.
std::vector<float> Speech(double seconds, double volume = 0.6) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index) / kRate;
    // The square of this sine peaks four times a second and is zero at the start, first peaking at
    // 0.125 s. The tone beneath it has the phase (180 + 9t)t, so its pitch climbs from 180 Hz by
    // 18 Hz a second, reaching 216 Hz after two seconds.
    const double syllable = std::pow(std::sin(4 * std::numbers::pi * time), 2);
    samples[index] = static_cast<float>(volume * syllable * std::sin(2 * std::numbers::pi * (180 + 9 * time) * time));
  }
  return samples;
}

Object& Plumo() { return PlayerController::Instance().Owner(); }
bool PetIs(std::string_view state) { return Plumo().Get<Animator>()->IsInState(state); }
bool VoiceIsPlaying() { return Plumo().Find("voice").Get<AudioSource>()->IsPlaying(); }

class TalkBackJourney : public JourneyTest {
 protected:
  // A joy of 50 by default leaves room for the gain that talking brings.
  void Visit(const ReturningPlayer& saved = {.needs = {{ENeedType::JOY, 50}}}) {
    LaunchAs(saved);
    phrases.clear();
    // Subscribed after the launch, so clips from the start-up are not collected. Clips without
    // samples are passed over. A second Visit replaces the subscription of the first.
    _ear = Audio::ClipStarted().Subscribe([this](const AudioClip& clip) {
      if (!clip.Samples().empty()) phrases.push_back(clip.Samples());
    });
  }
  void Say(const std::vector<float>& speech) { player->Device().microphone.Say(speech, kRate); }
  bool MicrophoneIsOn() { return player->Device().microphone.IsListening(); }
  void WaitForPet(std::string_view state, double seconds) {
    player->WaitUntil([state] { return PetIs(state); }, state, seconds);
  }

  /// What the pet has said.
  std::vector<std::vector<float>> phrases;

 private:
  // Declared after phrases and so destroyed before it, because its callback writes there.
  Subscription _ear;
};

TEST_F(TalkBackJourney, InEveryRoomThePetListensSaysThePhraseAgainAndGainsJoy) {
  Visit();
  for (const char* room : {SceneName::KITCHEN, SceneName::BATHROOM, SceneName::BEDROOM, SceneName::LIVINGROOM}) {
    SCOPED_TRACE(room);
    player->Open(room);
    player->Wait(1);
    Say(Speech(2));
    // The speech lasts 2 s. The pet must still be listening at 2.8 s and be talking by 3.3 s, so
    // it takes between 0.8 and 1.3 s of quiet as the end of a phrase.
    player->Wait(2.8);
    EXPECT_TRUE(PetIs("listen"));
    const float joy = NeedsManager::Joy().Level.Value();
    WaitForPet("talk", 0.5);
    EXPECT_EQ(NeedsManager::Joy().Level.Value(), joy + 3);

    // In its high voice it is done sooner than the player was, and no tap's performance follows.
    WaitForPet("idle", 2.5);
    player->Wait(0.5);
    EXPECT_TRUE(PetIs("idle"));
  }
  // One phrase for each of the four rooms, so nothing was said twice or missed.
  EXPECT_EQ(phrases.size(), 4);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(TalkBackJourney, APhraseComesBackWholeWhereverInTheBufferItStarts) {
  Visit();
  const std::vector<float> speech = Speech(2);
  for (const double start : {0.0, 0.5, 0.9, 0.95}) {
    SCOPED_TRACE(start);
    // Coming back starts the buffer afresh.
    player->Background();
    player->Foreground();
    phrases.clear();
    player->Wait(start);
    Say(speech);
    player->Wait(3.5);
    ASSERT_EQ(phrases.size(), 1);
    // The speech must appear in the phrase sample for sample and without a break. Extra sound
    // before or after it is allowed.
    EXPECT_FALSE(std::ranges::search(phrases[0], speech).empty());
  }
}

TEST_F(TalkBackJourney, EndlessTalkIsCutAtFifteenSecondsAndThePetRestsASecondAfterSayingIt) {
  Visit();
  Say(Speech(40));
  WaitForPet("talk", 15.5);
  ASSERT_EQ(phrases.size(), 1);
  // Between 15.2 and 15.3 seconds are kept of the 40 spoken. Two thirds of 15.25 is about 10.2,
  // which is why the wait for "idle" ends at 10.4.
  EXPECT_NEAR(static_cast<double>(phrases[0].size()) / kRate, 15.25, 0.05);
  // In its high voice it says the phrase in two thirds of the time.
  WaitForPet("idle", 10.4);
  player->Wait(0.9);
  // The 40 seconds of speech are still running, so it is the pet's rest that keeps it from
  // listening, not silence.
  EXPECT_FALSE(Plumo().Get<Animator>()->GetBool("IsListening"));
  // Not much later, though a sigh of boredom may hold it up.
  WaitForPet("listen", 1.5);
}

TEST_F(TalkBackJourney, AWhisperAKnockAndWordsToABusyOrSleepingPetAreNotRepeated) {
  Visit();
  // The first sound is long enough but too quiet. The second is loud but has 1102 samples, a
  // twentieth of a second.
  for (const std::vector<float>& sound : {Speech(2, 0.14), std::vector<float>(kRate / 20, 0.9f)}) {
    Say(sound);
    player->Wait(4);
  }
  player->Tap("Head");
  player->Wait(0.1);
  // Spoken a tenth of a second after the tap, while the pet is busy with its answer to it.
  Say(Speech(1));
  player->Wait(6);
  EXPECT_THAT(phrases, IsEmpty());

  Visit({.needs = {{ENeedType::TIREDNESS, 20}}, .isAsleep = true});
  Say(Speech(2));
  player->Wait(4);
  EXPECT_THAT(phrases, IsEmpty());
}

TEST_F(TalkBackJourney, ATapCutsThePetShort) {
  Visit();
  Say(Speech(2));
  WaitForPet("talk", 4);
  EXPECT_TRUE(VoiceIsPlaying());
  player->Tap("Head");
  // Checked without a wait: the voice has to stop with the tap itself, before the dance begins.
  EXPECT_FALSE(VoiceIsPlaying());
  WaitForPet("dance", 0.5);
}

TEST_F(TalkBackJourney, LeavingTheGameOrSwitchingTheVoiceOffDropsThePhrase) {
  Visit();
  Say(Speech(2));
  // The speech is just over, but the quiet that ends a phrase has not passed yet, so there is
  // something to drop. The check for empty phrases near the end covers this half too.
  player->Wait(2);
  player->Background();
  EXPECT_FALSE(MicrophoneIsOn());
  player->Foreground();
  player->Wait(3);
  EXPECT_TRUE(PetIs("idle"));

  Say(Speech(3));
  player->Wait(1.5);
  EXPECT_TRUE(PetIs("listen"));
  SpeechRepeater::SetVoiceEnabled(false);
  // Half of the speech is still to come, so the pet must stop because of the switch and not
  // because of silence.
  WaitForPet("idle", 0.1);
  player->Wait(4);
  EXPECT_THAT(phrases, IsEmpty());
  Launch();
  EXPECT_FALSE(SpeechRepeater::IsVoiceEnabled());
}

TEST_F(TalkBackJourney, ThePaintingSilencesItWithoutTouchingThePlayersSwitch) {
  Visit();
  player->Tap("malbert");
  EXPECT_FALSE(MicrophoneIsOn());

  Visit();
  // The first visit ended with the painting open. The player's switch must nevertheless be on
  // after the next launch.
  EXPECT_TRUE(SpeechRepeater::IsVoiceEnabled());
  player->Tap("malbert");
  player->Wait(2);
  player->Tap("plumoPaintTapObj");
  player->WaitUntil([] { return drive::TryLocate("malbert").has_value(); }, "the easel", 20);
  Say(Speech(2));
  // Back from the easel, the pet repeats a phrase again without anyone touching the switch.
  WaitForPet("talk", 4);
}

TEST_F(TalkBackJourney, ItStaysAwayDuringTheTutorialAndWithoutAMicrophone) {
  Launch();
  player->Wait(1);
  player->Tap("nextButton");
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_FALSE(MicrophoneIsOn());

  Visit();
  player->Device().microphone.SetAvailable(false);
  // Changing rooms after the microphone has gone makes the game enter a room without one. Taps and
  // the painting must still work, and the log must stay free of problems.
  player->Open(SceneName::KITCHEN);
  player->Open(SceneName::LIVINGROOM);
  Say(Speech(2));
  player->Wait(4);
  player->Tap("Head");
  WaitForPet("idle", 6);
  player->Tap("malbert");
  WaitForPet("painting", 6);
  EXPECT_THAT(phrases, IsEmpty());
  EXPECT_THAT(log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace plumopal::test
