#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "pet/rooms/bathroom/tool_hint.h"

namespace plumopal {

class Animator;
class AudioClip;

/// On the toothbrush: notices when it scrubs the teeth and has the pet's head follow. At rest it hops while the teeth
/// are dirty, by an animator on the same object.
class TeethBrushing final : public Component {
 public:
  struct Setup {
    /// The pet's.
    Ref<Animator> animator;
    /// Where the teeth are.
    LayerMask layerMask;
    /// How far it reaches along its up axis, from `localOffset`.
    float distance = 1;
    Vec3 localOffset;
    std::vector<std::shared_ptr<const AudioClip>> clips;
  };

  explicit TeethBrushing(Setup setup);

  void EnableTeethBrushing();
  void DisableTeethBrushing();
  /// One of its sounds, unless another effect is playing.
  void PlaySFX() const;

  /// In each frame in which it moves over the teeth.
  const Event<>& OnTeethBrushing() const { return _onTeethBrushing; }

 private:
  void OnFrame() override;

  void Brush();

  Ref<Animator> _animator;
  LayerMask _layerMask;
  float _distance;
  Vec3 _localOffset;
  std::vector<std::shared_ptr<const AudioClip>> _clips;
  Event<> _onTeethBrushing;

  ToolHint _hint;
  bool _enableBrushing = false;
  /// Trails behind the brush while it is on the teeth.
  Vec3 _lastPos;
};

}  // namespace plumopal
