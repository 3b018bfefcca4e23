/*
 * Puts the three small games into the room and holds the helpers they share for sounds, swipe
 * hints and reactions to points. The roots come first because the panel is built on them; the
 * shooter and tennis come after the panel because they take it as an argument.
 */
#include "scenes/micro_games/micro_games.h"

#include "engine/audio/audio_clip.h"
#include "engine/model/add_model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

Object& AddRoot(Object& room, const char* model) {
  Object& root = AddModel(room, model);
  root.SetActive(false);
  return root;
}

}  // namespace

MicroGamesUI& AddMicroGames(Object& scene, Object& room, const Pet& pet, SpeechRepeater& talkBack,
                            CameraController& camera) {
  const MicroGameRoots roots{
      .shooter = AddRoot(room, "MicroGames/shooter"),
      .tennis = AddRoot(room, "MicroGames/tennis"),
      .guitar = AddRoot(room, "MicroGames/stage"),
  };
  // The guitar game takes no panel, so it needs only its root to exist.
  AddGuitar(roots.guitar, pet, talkBack);
  MicroGamesUI& panel = AddPanel(scene, roots, room, camera);
  AddShooter(roots.shooter, panel);
  AddTennis(roots.tennis, panel);
  return panel;
}

std::shared_ptr<const AudioClip> MicroGameSound(std::string_view name) {
  return Resources::Load<AudioClip>("Sounds/MicroGames/" + std::string(name));
}

void AddSwipeHint(Object& game, float height, std::string_view gesture) {
  AddSwipingHand(AddPanel(AddCanvas(game, "controls", SortOrder::kHints), "hint", Along(Anchor::Bottom, height)),
                 gesture);
}

void OnPoint(const Observable<int>& score, Component& reactor, std::function<void()> react) {
  // Every change of game sets the scores to 0.
  score.Changed().Subscribe(reactor, [&reactor, react = std::move(react)](int value) {
    // Of the changes 2, 0, 1 only 2 and 1 get through; the running check then drops those that
    // come while the reactor is inactive.
    if (value > 0 && reactor.IsRunning()) react();
  });
}

}  // namespace plumopal
