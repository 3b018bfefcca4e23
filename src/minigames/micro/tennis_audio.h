#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace plumopal {

class AudioClip;
class AudioSource;

/// On the ball, beside its collider: a bounce, one of several, whenever the ball meets anything.
class TennisAudio final : public Component {
 public:
  struct Setup {
    Ref<AudioSource> audioSource;
    /// At least one.
    std::vector<std::shared_ptr<const AudioClip>> audio;
  };

  explicit TennisAudio(Setup setup) : _audioSource(setup.audioSource), _audio(std::move(setup.audio)) {}

 private:
  void OnCreate() override;

  Ref<AudioSource> _audioSource;
  std::vector<std::shared_ptr<const AudioClip>> _audio;
};

}  // namespace plumopal
