#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ray_cast.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class AudioSource;
class MeshCollider;
class RenderTexture;
class SkinnedMeshRenderer;

/// The foam painter. It finds where the sponge touches the pet's posed skin, and puts a stamp on that spot of the
/// second UV set, for a camera to draw into the foam's texture.
class SkinnedMeshUvTest final : public Component {
 public:
  struct Skin {
    Ref<SkinnedMeshRenderer> meshRenderer;
    /// In the renderer's space. It has a mesh only for the moment of the test.
    Ref<MeshCollider> meshCollider;
  };

  struct Setup {
    std::vector<Skin> skins;
    /// The sponge touches what lies along this object's up axis, within `distance`.
    Ref<Object> rayCastSource;
    /// The stamp. The texture spans -0.5..0.5 of its parent's x and y.
    Ref<Object> brush;
    LayerMask layerMask;
    float distance = 1;
    /// Optional. While it plays no further sound is asked for.
    Ref<AudioSource> audioSource;
    std::shared_ptr<RenderTexture> targetRt;
  };

  explicit SkinnedMeshUvTest(Setup setup);

  /// Wipes all foam off.
  void Clear();
  bool HasFoam() const { return _hasFoam; }

  // Both carry the point that is touched.
  const Event<Vec3>& OnFoamDraw() const { return _onFoamDraw; }
  const Event<Vec3>& OnFoamSound() const { return _onFoamSound; }

 private:
  void OnCreate() override { Clear(); }
  void OnFrame() override;
  void OnDisable() override;

  std::optional<RayHit> TouchSkin();
  void Stamp(const RayHit& hit);

  std::vector<Skin> _skins;
  Ref<Object> _rayCastSource;
  Ref<Object> _brush;
  LayerMask _layerMask;
  float _distance;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<RenderTexture> _targetRt;
  Event<Vec3> _onFoamDraw;
  Event<Vec3> _onFoamSound;

  Vec3 _lastPosition;
  bool _hasFoam = false;
};

}  // namespace plumopal
