#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class AudioClip;
class AudioSource;
class MWardrobeItem;
class SpeechRepeater;

/// The guitar show, on its game's root: while it is shown the pet wears the configuration's "rockSuit", if there is
/// one, and keeps quiet; each strum plays one riff, to which the pet plays along. Hiding it puts back exactly the
/// outfit and the talk-back that were there before. The wardrobe holds the player's own outfit meanwhile, so that
/// a save never stores the costume.
class RockController final : public Component {
 public:
  struct Setup {
    Ref<Animator> plumoAnimator;
    /// At least one.
    std::vector<std::shared_ptr<const AudioClip>> guitarSound;
    Ref<AudioSource> audioSource;
    /// The pet's talk-back; null when there is none.
    Ref<SpeechRepeater> speechRepeater;
  };

  explicit RockController(Setup setup);

  /// One riff with its performance; nothing while one plays.
  void PlayAnimation();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Stop();

  Ref<Animator> _plumoAnimator;
  std::vector<std::shared_ptr<const AudioClip>> _guitarSound;
  Ref<AudioSource> _audioSource;
  Ref<SpeechRepeater> _speechRepeater;

  std::vector<const MWardrobeItem*> _oldClothes;
  bool _playing = false;
  /// The animator's bool of the performance that was chosen last; empty before the first.
  std::string _animBoolString;
  bool _prevSpeechState = false;
  Subscription _stopTimer;
};

}  // namespace plumopal
