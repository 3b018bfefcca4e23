/*
 * Works out from the caster's height how strong the shadow is, and queues one flat quad beneath it
 * with that strength in its size and alpha.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"

namespace plumopal {
namespace {

// Enough to stay clear of the floor in the depth buffer.
constexpr float kLift = 0.01f;
constexpr float kSmallestShare = 0.4f;

}  // namespace

// With the default settings and a scale of 1, a caster 1.5 above the floor has strength 0.5: alpha
// falls to 0.275 and the size to 0.7.
void BlobShadow::Enqueue(DrawQueue& queue) const {
  const Vec3 caster = (_settings.caster ? *_settings.caster : Owner()).Position();
  const Vec3 scale = glm::abs(Owner().Scale());
  if (scale.y == 0) return;
  const float floor = _settings.floorHeight.value_or(Owner().Position().y);
  const float rise = (caster.y - floor) / scale.y - _settings.restHeight;
  const float strength = 1 - Clamp01(rise / _settings.fadeHeight);
  if (strength == 0) return;

  // Copied for each call, because the faded colour belongs to this draw alone.
  const auto material = std::make_shared<Material>(_material);
  material->Settings().color = _settings.color.WithAlpha(_settings.color.a * strength);
  const Vec2 size = _settings.size * Vec2(scale.x, scale.z) * Lerp(kSmallestShare, 1.0f, strength);
  const Mat4 toWorld = ComposeMatrix({caster.x, floor + kLift, caster.z}, AngleAxis(90, kRight), Vec3(size, 1));
  queue.Add({.mesh = _quad, .part = _quad->Whole(), .material = material, .toWorld = toWorld},
            _quad->bounds.Transformed(toWorld));
}

}  // namespace plumopal
