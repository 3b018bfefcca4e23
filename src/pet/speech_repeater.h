#pragma once

#include <vector>

#include "engine/audio/microphone_loop.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class AudioSource;

/// The talk-back: the pet listens to a phrase and says it again. The phrase never leaves memory.
///
/// It holds the microphone only while it is running and the game has the focus, so a room that needs quiet disables it
/// and leaves the player's switch alone. It removes itself during the main tutorial, and when there is no microphone.
class SpeechRepeater final : public Component {
 public:
  struct Setup {
    Ref<AudioSource> audioSource;  ///< Its pitch is the pet's voice.
    Ref<Animator> characterAnimator;
  };

  explicit SpeechRepeater(const Setup& setup);

  /// The player's switch, which is saved. On by default.
  static bool IsVoiceEnabled();
  static void SetVoiceEnabled(bool isEnabled);
  /// Raised as the pet starts to say a phrase.
  static Event<>& OnRepeat();

  /// Cuts the pet short, and drops what it has heard so far.
  void Stop();

  /// The loudness above which the player is taken to be speaking: a peak of about 0.15.
  static constexpr float DefaultThreshold = -33;
  float threshold = DefaultThreshold;
  /// The loudness of the last second.
  float decibels = 0;

 private:
  void OnEnable() override { StartMicrophone(); }
  void OnDisable() override { StopMicrophone(); }
  void OnFocus(bool hasFocus) override;
  void OnFrame() override;

  void StartMicrophone();
  void StopMicrophone();
  bool CanHear() const;
  void StartRecording();
  void AppendNewSamples();
  void StopAndPlay();
  void DropRecording();
  void MicCooldownRelease() { _micCooldown = false; }

  Ref<AudioSource> _audioSource;
  Ref<Animator> _characterAnimator;

  MicrophoneLoop _microphone;
  std::vector<float> _recordedSamples;
  int _lastMicPos = 0;  ///< Where in the microphone's buffer the phrase goes on.
  bool _isRecording = false;
  double _recTime = 0;  ///< The real time at which the recording began.
  /// Keeps the pet from hearing its own voice.
  bool _micCooldown = false;
  Subscription _cooldownTimer;
};

}  // namespace plumopal
