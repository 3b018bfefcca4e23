/*
 * Sets up the guitar game on its stage: four riff clips, the pet's animator and the speech
 * repeater go to one `RockController`, and a strum button drives it. The controller has to be
 * added before the button is wired, because each click calls its `PlayAnimation`.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widgets.h"
#include "core/audio/sound_manager.h"
#include "minigames/micro/rock_controller.h"
#include "pet/speech_repeater.h"
#include "scenes/kit/window_frame.h"
#include "scenes/micro_games/micro_games.h"
#include "scenes/pet.h"

namespace plumopal {

void AddGuitar(Object& guitar, const Pet& pet, SpeechRepeater& talkBack) {
  guitar.SetName("guitar");
  std::vector<std::shared_ptr<const AudioClip>> riffs;
  for (int riff = 1; riff <= 4; ++riff) {
    riffs.push_back(MicroGameSound("riff_" + std::to_string(riff)));
  }
  RockController& rock = guitar.Add<RockController>({
      .plumoAnimator = pet.animator,
      .guitarSound = std::move(riffs),
      .audioSource = SoundManager::AddEffectSource(guitar),
      .speechRepeater = talkBack,
  });
  // Shown with the guitar game only, as the pick to strum with, beside the pet.
  Canvas& controls = AddCanvas(guitar, "controls", SortOrder::kDisplay);
  Button& strum = AddButton(controls, "strumButton", At(Anchor::BottomRight, {-48, 40}, {200, 200}),
                            {.sprite = "MicroGames/Icons/play", .keepsAspect = true});
  // The handler's reference outlives this function because `rock` is a component of `guitar`, not
  // a local object.
  strum.Clicked().Subscribe(rock, [&rock] { rock.PlayAnimation(); });
  AnimateUi(strum, "bob");
}

}  // namespace plumopal
