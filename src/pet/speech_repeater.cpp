#include "pet/speech_repeater.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"
#include "platform/services.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/run_local.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "meta/tutorial/main_tutorial.h"

namespace plumopal {
namespace {

using namespace AnimatorKeys;

constexpr std::string_view kVoiceKey = "isVoiceEnabled";
constexpr int kSampleRate = 22050;
/// A sound counts as speech for as long as it is in the buffer, so this is also the pause that ends a phrase.
constexpr int kBufferSeconds = 1;
constexpr int kBufferSize = kBufferSeconds * kSampleRate;
/// Taken from before the first loud sample, for a word starts softly.
constexpr int kLeadInSamples = kSampleRate / 4;
/// In seconds, with the closing pause: anything up to this was only a knock.
constexpr double kShortestRecording = 1.1;
constexpr double kLongestRecording = 15;

float Loudness(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, sample * sample);
  return 20 * std::log10(peak);
}

void HushTheRoom() {
  SoundManager::StopMusic();
  SoundManager::StopSfx();
}

}  // namespace

SpeechRepeater::SpeechRepeater(const Setup& setup)
    : _audioSource(setup.audioSource),
      _characterAnimator(setup.characterAnimator),
      _microphone(Application::Platform().microphone) {}

bool SpeechRepeater::IsVoiceEnabled() { return Prefs().GetString(kVoiceKey, "True") == "True"; }

void SpeechRepeater::SetVoiceEnabled(bool isEnabled) { Prefs().SetString(kVoiceKey, isEnabled ? "True" : "False"); }

Event<>& SpeechRepeater::OnRepeat() {
  static RunLocal<Event<>> onRepeat;
  return *onRepeat;
}

void SpeechRepeater::Stop() {
  _audioSource->Stop();
  DropRecording();
}

void SpeechRepeater::OnFocus(bool hasFocus) {
  if (!IsRunning()) return;
  hasFocus ? StartMicrophone() : StopMicrophone();
}

void SpeechRepeater::StartMicrophone() {
  if (!GameManager::MainTutorial().IsFinished() || !_microphone.IsAvailable()) return Destroy();
  if (_microphone.Start(kBufferSeconds, kSampleRate)) return;
  Log::Warning("Can't start Microphone recording");
  Destroy();
}

void SpeechRepeater::StopMicrophone() {
  _microphone.Stop();
  Stop();
  _lastMicPos = 0;
  _cooldownTimer = {};
  MicCooldownRelease();
}

void SpeechRepeater::OnFrame() {
  if (!_microphone.IsRecording()) return;
  // Also while switched off, or the sound would pile up in the device.
  _microphone.Poll();
  if (!IsVoiceEnabled()) return DropRecording();
  if (!_audioSource->IsPlaying()) _characterAnimator->SetBool(isTalkingId, false);

  decibels = Loudness(_microphone.Samples());
  const bool isLoud = decibels > threshold;
  if (isLoud && !_isRecording && CanHear()) StartRecording();
  if (_isRecording) {
    AppendNewSamples();
    HushTheRoom();
    if (!isLoud || Time::HasReached(_recTime + kLongestRecording, Time::Base::Real)) StopAndPlay();
  }
  _lastMicPos = _microphone.Position();
}

bool SpeechRepeater::CanHear() const {
  return !_characterAnimator->GetBool(isAnimatedId) && !_characterAnimator->GetBool(isSleepId) &&
         !_audioSource->IsPlaying() && !SoundManager::IsPlayingSfx() && !_micCooldown;
}

void SpeechRepeater::StartRecording() {
  _isRecording = true;
  _recTime = Time::Now(Time::Base::Real);
  _lastMicPos = (_lastMicPos + kBufferSize - kLeadInSamples) % kBufferSize;
  _characterAnimator->SetTrigger(listeningId);
  _characterAnimator->SetBool(isListeningId, true);
}

void SpeechRepeater::AppendNewSamples() {
  for (int at = _lastMicPos; at != _microphone.Position(); at = (at + 1) % kBufferSize) {
    _recordedSamples.push_back(_microphone.Samples()[at]);
  }
}

void SpeechRepeater::StopAndPlay() {
  std::vector<float> phrase = std::move(_recordedSamples);
  DropRecording();
  if (Time::Now(Time::Base::Real) <= _recTime + kShortestRecording) return;

  OnRepeat().Raise();
  _audioSource->SetClip(AudioClip::FromSamples("phrase", std::move(phrase), kSampleRate));
  _micCooldown = true;
  // Until its voice has left the buffer too. The pitch makes it say the phrase faster than it was heard.
  const float playback = _audioSource->Clip()->Length() / _audioSource->Pitch();
  _cooldownTimer = CallAfter(playback + kBufferSeconds, [this] { MicCooldownRelease(); });
  _characterAnimator->SetBool(isTalkingId, true);
  _audioSource->Play();
  HushTheRoom();
}

void SpeechRepeater::DropRecording() {
  _isRecording = false;
  _recordedSamples.clear();
  _characterAnimator->SetBool(isListeningId, false);
  _characterAnimator->SetBool(isTalkingId, false);
}

}  // namespace plumopal
