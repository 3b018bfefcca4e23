#include "drive/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/base/missing.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_survey.h"

namespace plumopal::drive {

bool IsSceneChanging() { return Scenes::IsLoading(); }

void AskForScene(const std::string& scene) { Scenes::Load(scene); }

nlohmann::ordered_json GameState() {
  nlohmann::ordered_json state{{"scene", Scenes::ActiveName()}};
  for (const char* key : {"tutorial", "level", "xp", "coins", "crystals", "tickets", "asleep", "needs"}) {
    state[key] = nullptr;
  }
  state["texts"] = TextsOnScreen();
  state["missing"] = Missing::All();
  return state;
}

}  // namespace plumopal::drive
