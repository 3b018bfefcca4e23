#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/singleton.h"

namespace plumopal {

class AudioClip;
class AudioSource;

/// One channel of music and two of effects, with the player's mute switches. It survives scene loads.
/// Volumes are in decibels, and a clip can be given by its resource path. While there is no manager, nothing plays.
class SoundManager final : public Singleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  using Volume = std::optional<float>;

  static constexpr float DBLevelMute = -80;
  static constexpr float DBLevelMusic = -10;
  static constexpr float DBLevelNormal = 0;
  static constexpr float DBLevelPreamp = 20;

  /// A source of its own for an object's effects, which obeys the same volume and switches as the two channels.
  static AudioSource& AddEffectSource(Object& object);

  /// The game's one answer to a tap that can do nothing now: a locked door, a greyed button.
  static constexpr std::string_view kRefusedSound = "Sounds/Ui/denied";

  /// Loops until it is stopped or replaced.
  static void PlayMusic(Clip clip, Volume volume = {});
  static void PlayMusic(std::string_view path, Volume volume = {});
  static void StopMusic();

  /// Replaces what the channel plays, unless `priority` is below that of the last looping effect.
  static void PlaySfx(Clip clip, bool looped = false, int priority = 0, Volume volume = {});
  static void PlaySfx(std::string_view path, bool looped = false, int priority = 0, Volume volume = {});
  static void PlaySfxSecondary(Clip clip, bool looped = false, int priority = 0, Volume volume = {});
  static void PlaySfxSecondary(std::string_view path, bool looped = false, int priority = 0, Volume volume = {});
  static void PlaySfxOnSource(AudioSource* source, Clip clip, bool looped = false, int priority = 0,
                              Volume volume = {});
  /// Stops both channels.
  static void StopSfx();
  /// Of the primary channel.
  static bool IsPlayingSfx();

  // The player's switches, which are saved. Muted sounds still run.
  static void SetMuteMusic(bool isMuted);
  static void SetMuteSfx(bool isMuted);
  static void ToggleMuteMusic() { SetMuteMusic(!GetMuteStateMs()); }
  static void ToggleMuteSfx() { SetMuteSfx(!GetMuteStateFx()); }
  static bool GetMuteStateMs();
  static bool GetMuteStateFx();

  // Silence while a video or a window plays. What is asked for meanwhile never starts.
  static void TmpMuteMs(bool isMuted);
  static void TmpMuteFx(bool isMuted);
  static void TmpMuteAll(bool isMuted);

 private:
  void OnCreate() override;

  static void SaveState();
};

}  // namespace plumopal
