/*
 * Casts a ray from the sponge onto the baked skins while the pointer is held, and turns the hit's
 * second UV into the stamp's position. Each hit also reports its point for foam, and sometimes for
 * sound.
 */
#include "pet/rooms/bathroom/skinned_mesh_uv_test.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace plumopal {
namespace {

/// A touch is heard when it is further than this from the last.
constexpr float kAudibleMove = 0.1f;

}  // namespace

SkinnedMeshUvTest::SkinnedMeshUvTest(Setup setup)
    : _skins(std::move(setup.skins)),
      _rayCastSource(setup.rayCastSource),
      _brush(setup.brush),
      _layerMask(setup.layerMask),
      _distance(setup.distance),
      _audioSource(setup.audioSource),
      _targetRt(std::move(setup.targetRt)) {}

void SkinnedMeshUvTest::Clear() {
  _targetRt->Clear(kTransparent);
  _hasFoam = false;
}

void SkinnedMeshUvTest::OnFrame() {
  // Hidden anew in each frame, so the stamp shows only in frames with a hit.
  _brush->SetActive(false);
  if (!Input::PointerHeld()) return;
  const std::optional<RayHit> hit = TouchSkin();
  if (hit) Stamp(*hit);
  // Written after `Stamp`, which compares with the previous point. A miss resets it to the origin.
  _lastPosition = hit ? hit->point : Vec3();
}

void SkinnedMeshUvTest::OnDisable() { _brush->SetActive(false); }

std::optional<RayHit> SkinnedMeshUvTest::TouchSkin() {
  // The colliders need the current pose, or the ray would test a shape that the animation has
  // left.
  for (const Skin& skin : _skins) skin.meshCollider->SetMesh(skin.meshRenderer->BakePose());
  const auto hit = RayCast({_rayCastSource->Position(), _rayCastSource->Up()}, {_layerMask, _distance});
  for (const Skin& skin : _skins) skin.meshCollider->SetMesh(nullptr);
  return hit;
}

void SkinnedMeshUvTest::Stamp(const RayHit& hit) {
  _hasFoam = true;
  _brush->SetActive(true);
  // UV 0..1 becomes -0.5..0.5: (0.75, 0.5) lands at (0.25, 0). The depth is kept.
  _brush->SetLocalPosition({hit.uv2 - 0.5f, _brush->LocalPosition().z});
  _onFoamDraw.Raise(hit.point);
  // False without an audio source, so no sound is asked for then.
  const bool isSilent = _audioSource && !_audioSource->IsPlaying();
  if (isSilent && glm::distance(hit.point, _lastPosition) > kAudibleMove) _onFoamSound.Raise(hit.point);
}

}  // namespace plumopal
