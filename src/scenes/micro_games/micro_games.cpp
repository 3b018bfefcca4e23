#include "scenes/micro_games/micro_games.h"

#include "engine/model/add_model.h"
#include "engine/scene/object.h"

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
  AddGuitar(roots.guitar, pet, talkBack);
  MicroGamesUI& panel = AddPanel(scene, roots, room, camera);
  AddShooter(roots.shooter, panel);
  AddTennis(roots.tennis, panel);
  return panel;
}

}  // namespace plumopal
