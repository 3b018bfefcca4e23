/*
 * Ties taps in the living room to animation. Each component subscribes to its input when it
 * starts, and its tap handler then drives the animators it was given or finds on its own object.
 * The Halloween props also startle the pet and play a random sound.
 */
#include "pet/rooms/living_room/decorations.h"

#include "platform/log.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "core/audio/sound_manager.h"
#include "core/ui/input_controller.h"

namespace plumopal {

HalloweenController::HalloweenController(Setup setup)
    : _plumo(setup.plumo), _props(std::move(setup.props)), _scaredSounds(std::move(setup.scaredSounds)) {}

void HalloweenController::OnStart() {
  for (const Prop& prop : _props) {
    // The handler keeps a reference into `_props`, so that vector must not change once the
    // subscriptions exist.
    prop.input->OnClick.Subscribe(*this, [this, &prop] {
      _plumo->SetTrigger(prop.petTrigger);
      prop.animator->SetTrigger(prop.propTrigger);
      SoundManager::PlaySfx(GetPseudorandomAudio());
    });
  }
}

const std::shared_ptr<const AudioClip>& HalloweenController::GetPseudorandomAudio() {
  const auto count = static_cast<int>(_scaredSounds.size());
  // With three sounds and 1 played last, a draw of 1 is repeated until 0 or 2 comes. A single
  // sound has to skip the loop, which would never end.
  int clip = Random::Shared().Range(0, count);
  while (clip == _prevClip && count > 1) clip = Random::Shared().Range(0, count);
  _prevClip = clip;
  return _scaredSounds[clip];
}

void GirlandaBehavior::OnStart() {
  _ic->OnClick.Subscribe(*this, [this] {
    for (const Ref<Animator>& animator : _animators) animator->SetTrigger("switch");
  });
}

void MiscDecorationClick::OnStart() {
  _input->OnClick.Subscribe(*this, [this] {
    constexpr std::string_view StateName = "click";
    Log::Info("Object {} clicked!", Owner().Name());
    if (Animator* animator = Owner().Get<Animator>()) {
      animator->Play(StateName);
    } else {
      Log::Warning("Cannot find an animator component on object: {}", Owner().Name());
    }
  });
}

}  // namespace plumopal
