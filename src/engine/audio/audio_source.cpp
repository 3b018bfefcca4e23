/*
 * Each source owns a list of playbacks, which `Play` and `PlayOneShot` extend through `Start`.
 * Enabled sources stand in a shared roster, through which `AdvanceAll` moves their sounds on and
 * drops finished ones, and `OutputAll` then passes on gain, speed and looping.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
#include "engine/base/math.h"
#include "engine/base/roster.h"
#include "engine/base/run_local.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

RunLocal<Roster<AudioSource>> runningSources;

float Speed(float pitch) { return std::clamp(pitch, kLowestPitch, kHighestPitch); }

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::AudioSource(Setup setup) : _setup(std::move(setup)) {}
// Defined here because destroying the playbacks needs the whole `Playback` type, which the header
// only declares.
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  // One-shots play on. The earlier sound ends even when `Start` then refuses the new one.
  std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsOneShot(); });
  Start(_setup.clip, false, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  Start(std::move(clip), true, Clamp01(volume));
}

void AudioSource::Stop() { _playbacks.clear(); }

bool AudioSource::IsPlaying() const { return std::ranges::any_of(_playbacks, &Playback::IsPlaying); }

void AudioSource::AdvanceAll() {
  runningSources->ForEach([](AudioSource& source) { source.Advance(Time::Delta(Time::Base::Real)); });
}

void AudioSource::OutputAll() {
  runningSources->ForEach([](AudioSource& source) { source.Output(); });
}

void AudioSource::OnEnable() {
  runningSources->Add(*this);
  if (_setup.playWhenEnabled) Play();
}

void AudioSource::OnDisable() {
  runningSources->Remove(*this);
  Stop();
}

void AudioSource::Start(std::shared_ptr<const AudioClip> clip, bool isOneShot, float volume) {
  // Not `IsRunning`: a component created just before this one may already ask it to play.
  if (!clip || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
  // The playback gets a copy of the pointer, so `clip` is still there for the event below.
  _playbacks.push_back(std::make_unique<Playback>(clip, isOneShot, volume));
  Audio::ClipStarted().Raise(*clip);
}

void AudioSource::Advance(float seconds) {
  // Pitch changes how fast a clip is used up: at pitch 2, half a second of real time moves it on
  // by a whole second.
  for (const auto& playback : _playbacks) playback->Advance(seconds * Speed(_setup.pitch), _setup.loop);
  std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsNeeded(); });
}

void AudioSource::Output() {
  if (_playbacks.empty()) return;
  // Worked out on every output, so changes of volume, group or muting reach sounds that already
  // play. Muting only sets the gain to 0, and the playbacks still advance.
  const float gain = _isMuted ? 0 : Clamp01(_setup.volume) * AudioMixer::Gain(_setup.mixerGroup);
  for (const auto& playback : _playbacks) playback->Output({gain, Speed(_setup.pitch), _setup.loop});
}

}  // namespace plumopal
