/*
 * Plays music and effects through sources on one persistent object, with state shared by the
 * static methods. Two kinds of silence work side by side: the saved switches mute the sources,
 * which go on running, while the temporary ones lower the mixer groups and turn new requests away.
 * Effects from both channels and from added sources pass through PlaySfxOnSource, where priority
 * is decided.
 */
#include "core/audio/sound_manager.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/system/prefs.h"

namespace plumopal {
namespace {

constexpr char kMusicGroup[] = "musicVol";
constexpr char kSfxGroup[] = "sfxVol";
constexpr std::string_view kMusicMuteKey = "isMusicMute";
constexpr std::string_view kSfxMuteKey = "isSfxMute";

struct Channels {
  Ref<AudioSource> music;
  Ref<AudioSource> sfx;
  Ref<AudioSource> sfxSecondary;
  // Holds the two channels as well as the sources added for other objects, so that one switch
  // reaches them all.
  std::vector<Ref<AudioSource>> effectSources;
  // Of the last looping effect; one-shots leave it unchanged. It is shared by all effect sources.
  int currentPriority = 0;
  bool isMusicMuted = false;
  bool isSfxMuted = false;
  bool isMusicHushed = false;
  bool isSfxHushed = false;
};

RunLocal<Channels> channels;

void ApplySwitches() {
  if (channels->music) channels->music->SetMuted(channels->isMusicMuted);
  // Sources that went away with their objects are dropped first, since the loop uses each one
  // without a test.
  std::erase(channels->effectSources, nullptr);
  for (const Ref<AudioSource>& source : channels->effectSources) source->SetMuted(channels->isSfxMuted);
}

}  // namespace

void SoundManager::OnCreate() {
  if (!BecomeInstance()) return;
  Owner().MakePersistent();
  channels->music = Owner().Add<AudioSource>({.loop = true, .mixerGroup = kMusicGroup});
  channels->sfx = AddEffectSource(Owner());
  channels->sfxSecondary = AddEffectSource(Owner());

  // Only the exact text "True" mutes, so SaveState must go on writing that word.
  channels->isMusicMuted = Prefs().GetString(kMusicMuteKey) == "True";
  channels->isSfxMuted = Prefs().GetString(kSfxMuteKey) == "True";
  ApplySwitches();
  AudioMixer::SetVolume(kMusicGroup, DBLevelMusic);
}

AudioSource& SoundManager::AddEffectSource(Object& object) {
  AudioSource& source = object.Add<AudioSource>({.mixerGroup = kSfxGroup});
  channels->effectSources.emplace_back(source);
  // Applied at once, so that a source added while effects are muted starts out muted.
  ApplySwitches();
  return source;
}

void SoundManager::PlayMusic(Clip clip, Volume volume) {
  // A request during the hush is dropped and not kept for later; the clip set before stays.
  if (!channels->music || channels->isMusicHushed) return;
  AudioMixer::SetVolume(kMusicGroup, volume.value_or(DBLevelMusic));
  channels->music->Stop();
  channels->music->SetClip(std::move(clip));
  channels->music->Play();
}

void SoundManager::PlayMusic(std::string_view path, Volume volume) {
  PlayMusic(Resources::Load<AudioClip>(path), volume);
}

void SoundManager::StopMusic() {
  if (channels->music) channels->music->Stop();
}

void SoundManager::PlaySfx(Clip clip, bool looped, int priority, Volume volume) {
  PlaySfxOnSource(channels->sfx.Get(), std::move(clip), looped, priority, volume);
}

void SoundManager::PlaySfx(std::string_view path, bool looped, int priority, Volume volume) {
  PlaySfx(Resources::Load<AudioClip>(path), looped, priority, volume);
}

void SoundManager::PlaySfxSecondary(Clip clip, bool looped, int priority, Volume volume) {
  PlaySfxOnSource(channels->sfxSecondary.Get(), std::move(clip), looped, priority, volume);
}

void SoundManager::PlaySfxSecondary(std::string_view path, bool looped, int priority, Volume volume) {
  PlaySfxSecondary(Resources::Load<AudioClip>(path), looped, priority, volume);
}

void SoundManager::PlaySfxOnSource(AudioSource* source, Clip clip, bool looped, int priority, Volume volume) {
  if (!source || channels->isSfxHushed) return;
  // Priority counts only while this source is playing. After a loop of priority 5, a request of 3
  // is refused and one of 5 replaces it; an idle source takes either.
  if (source->IsPlaying() && priority < channels->currentPriority) return;

  // The level is set on the group, so it also changes what other effect sources are playing. A
  // request for 30 decibels is held to 20.
  AudioMixer::SetVolume(kSfxGroup, std::clamp(volume.value_or(DBLevelNormal), DBLevelMute, DBLevelPreamp));
  source->Stop();
  // Set on each call, because the source is reused and may still be looping from the effect
  // before.
  source->SetLoop(looped);
  if (looped) {
    channels->currentPriority = priority;
    source->SetClip(std::move(clip));
    source->Play();
  } else {
    source->PlayOneShot(std::move(clip));
  }
}

void SoundManager::StopSfx() {
  if (!channels->sfx) return;
  channels->sfx->Stop();
  // Needs no test of its own, as OnCreate makes both channels together.
  channels->sfxSecondary->Stop();
}

bool SoundManager::IsPlayingSfx() { return channels->sfx && channels->sfx->IsPlaying(); }

void SoundManager::SetMuteMusic(bool isMuted) {
  channels->isMusicMuted = isMuted;
  ApplySwitches();
  SaveState();
}

void SoundManager::SetMuteSfx(bool isMuted) {
  channels->isSfxMuted = isMuted;
  ApplySwitches();
  SaveState();
}

bool SoundManager::GetMuteStateMs() { return channels->isMusicMuted; }

bool SoundManager::GetMuteStateFx() { return channels->isSfxMuted; }

void SoundManager::TmpMuteMs(bool isMuted) {
  // Kept apart from the saved switch, so lifting the hush does not unmute a source the player has
  // muted.
  channels->isMusicHushed = isMuted;
  AudioMixer::SetVolume(kMusicGroup, isMuted ? DBLevelMute : DBLevelMusic);
}

void SoundManager::TmpMuteFx(bool isMuted) {
  channels->isSfxHushed = isMuted;
  // A loop already running goes on without sound and is heard again when the group returns to its
  // normal level.
  AudioMixer::SetVolume(kSfxGroup, isMuted ? DBLevelMute : DBLevelNormal);
}

void SoundManager::TmpMuteAll(bool isMuted) {
  TmpMuteMs(isMuted);
  TmpMuteFx(isMuted);
}

void SoundManager::SaveState() {
  Prefs().SetString(kMusicMuteKey, channels->isMusicMuted ? "True" : "False");
  Prefs().SetString(kSfxMuteKey, channels->isSfxMuted ? "True" : "False");
}

}  // namespace plumopal
