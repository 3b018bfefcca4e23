/*
 * Switches the toothbrush between work and rest. While brushing is enabled, each frame measures
 * the stroke and casts a ray at the teeth; a hit raises the event, turns the pet's head and plays
 * a sound. While it is disabled, the same frame callback may ask for a hint hop instead.
 */
#include "pet/rooms/bathroom/teeth_brushing.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/ray_cast.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

/// From this level down the brush asks to be used.
constexpr float kHintLevel = 25;
constexpr float kLeastMove = 0.01f;
/// The share of its way to the brush that the trailing position makes in a frame.
constexpr float kTrailing = 0.1f;

}  // namespace

TeethBrushing::TeethBrushing(Setup setup)
    : _animator(setup.animator),
      _layerMask(setup.layerMask),
      _distance(setup.distance),
      _localOffset(setup.localOffset),
      _clips(std::move(setup.clips)) {}

void TeethBrushing::EnableTeethBrushing() {
  _animator->SetBool(AnimatorKeys::isTeethBrushingId, true);
  _animator->SetTrigger(AnimatorKeys::teethBrushingId);
  _enableBrushing = true;
}

void TeethBrushing::DisableTeethBrushing() {
  _animator->SetBool(AnimatorKeys::isTeethBrushingId, false);
  _enableBrushing = false;
}

void TeethBrushing::PlaySFX() const {
  if (!_clips.empty() && !SoundManager::IsPlayingSfx()) SoundManager::PlaySfx(Random::Shared().Pick(_clips));
}

void TeethBrushing::OnFrame() {
  if (_enableBrushing) {
    // A critical need for a wash silences this hint, so the brush does not compete with the
    // sponge, which hops in just that case.
    Brush();
  } else if (!NeedsManager::Wash().IsCritical.Value() && NeedsManager::Teeth().Level.Value() <= kHintLevel) {
    _hint.Repeat(*Owner().Get<Animator>(), "toothBrush");
  }
}

// The stroke is the gap to a trailing position, which closes by a tenth in each frame that counts.
// A held brush that stops 0.1 away on the teeth therefore still counts for 22 frames, until 0.1 ×
// 0.9^22 falls below 0.01.
void TeethBrushing::Brush() {
  const Vec3 position = Owner().Position();
  const Vec3 stroke = position - _lastPos;
  if (glm::length(stroke) < kLeastMove || !Input::PointerHeld()) return;
  if (!RayCast({Owner().ToWorld(_localOffset), Owner().Up()}, {_layerMask, _distance})) return;

  _onTeethBrushing.Raise();
  _animator->SetFloat(AnimatorKeys::headXId, stroke.x);
  _animator->SetFloat(AnimatorKeys::headYId, stroke.y);
  _lastPos = Lerp(_lastPos, position, kTrailing);
  PlaySFX();
}

}  // namespace plumopal
