/*
 * Swaps the pet's outfit and mutes its speech while the component is enabled, and undoes both when
 * it is disabled. `PlayAnimation` starts a riff and an animator bool together and sets a timer
 * that calls `Stop`; disabling calls `Stop` as well, so a riff does not outlast the show.
 */
#include "minigames/micro/rock_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/time/timers.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "pet/rooms/wardrobe/wardrobe.h"
#include "pet/speech_repeater.h"

namespace plumopal {
namespace {

constexpr char kCostume[] = "rockSuit";
constexpr char kGuitarTrigger[] = "guitarTrigger";

}  // namespace

RockController::RockController(Setup setup)
    : _plumoAnimator(setup.plumoAnimator),
      _guitarSound(std::move(setup.guitarSound)),
      _audioSource(setup.audioSource),
      _speechRepeater(setup.speechRepeater) {}

void RockController::OnEnable() {
  // Must be read before `ClearItems`, as `OnDisable` dresses the pet again from this list.
  _oldClothes = GameManager::Inventory().AppliedItems;
  Wardrobe::HoldOutfit();
  Wardrobe::ClearItems();
  // Without the costume in the configuration, the pet plays in what it has on underneath.
  if (const MWardrobeItem* costume = GameModel::Data().WardrobeItems.Find(kCostume)) Wardrobe::ApplyItem(*costume);
  if (_speechRepeater) {
    _prevSpeechState = _speechRepeater->IsEnabled();
    _speechRepeater->SetEnabled(false);
  }
}

void RockController::OnDisable() {
  if (_speechRepeater) _speechRepeater->SetEnabled(_prevSpeechState);
  Wardrobe::ClearItems();
  for (const MWardrobeItem* item : _oldClothes) Wardrobe::ApplyItem(*item);
  _oldClothes.clear();
  // Released only once the old items are back on, so that the hold covers the whole change.
  Wardrobe::ReleaseOutfit();
  Stop();
}

void RockController::PlayAnimation() {
  if (_playing) return;
  _playing = true;
  const std::shared_ptr<const AudioClip>& riff = Random::Shared().Pick(_guitarSound);
  _audioSource->PlayOneShot(riff);
  // A null clip gets a timer of 0 seconds, so `Stop` still follows and clears `_playing`.
  _stopTimer = CallAfter(riff ? riff->Length() : 0, [this] { Stop(); });
  _animBoolString = Random::Shared().Value() > 0.5f ? "guitarBool1" : "guitarBool2";
  SoundManager::StopSfx();
  _plumoAnimator->SetBool(_animBoolString, true);
  _plumoAnimator->SetTrigger(kGuitarTrigger);
}

void RockController::Stop() {
  // The name is still empty when the show is hidden before the first strum.
  if (!_animBoolString.empty()) _plumoAnimator->SetBool(_animBoolString, false);
  _plumoAnimator->SetBool(AnimatorKeys::isAnimatedId, false);
  _playing = false;
  _audioSource->Stop();
  _stopTimer = {};
}

}  // namespace plumopal
