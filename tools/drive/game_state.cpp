/*
 * Reads the game's managers to tell the driver what is loaded, which scene is active and whether
 * another may be asked for. The scene tests build on one another: asking is allowed only when no
 * change is under way. The state report has a fixed set of keys and fills in the player and the
 * pet separately, as each becomes available.
 */
#include "drive/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/base/missing.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_survey.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/plumo_scene_manager.h"
#include "core/start/start_manager.h"
#include "core/state/profile.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"

namespace plumopal::drive {
namespace {

// Call only once GameManager::CheckStatus() holds, as GameState does.
void DescribePlayer(nlohmann::ordered_json& state) {
  const Profile& profile = GameManager::Profile();
  state["tutorial"] = static_cast<int>(GameManager::MainTutorial().CurrentState().Value());
  state["level"] = profile.Level.Value();
  state["xp"] = profile.Xp.Value();
  state["coins"] = profile.Currency.Value();
  state["crystals"] = profile.PremiumCurrency.Value();
  state["tickets"] = profile.TicketCurrency.Value();
}

void DescribePet(nlohmann::ordered_json& state) {
  state["asleep"] = NeedsManager::CanSleep();
  using enum ENeedType;
  for (const ENeedType need : {TOILET, HUNGRY, TIREDNESS, JOY, WASH, TEETH}) {
    // The value starts as null, and the first key written turns it into an object.
    state["needs"][std::string(NameOf(need))] = NeedsManager::Need(need).Level.Value();
  }
}

}  // namespace

bool IsSceneChanging() {
  // The splash is in full view while it loads the first room.
  const bool isLoading = Scenes::IsLoading() && Scenes::ActiveName() != SceneName::SPLASH;
  return isLoading || PlumoSceneManager::Instance().IsBusy();
}

bool CanAskForScene() {
  const std::string& scene = Scenes::ActiveName();
  // The start scene counts as starting up until IsNeedNotify turns true; after that a scene may be
  // asked for from there.
  const bool isStartingUp = scene == SceneName::SPLASH || (scene == SceneName::START && !StartManager::IsNeedNotify());
  return NeedsManager::IsLoad() && !isStartingUp && !IsSceneChanging();
}

void AskForScene(const std::string& scene) { PlumoSceneManager::Instance().LoadSceneAsync(scene); }

nlohmann::ordered_json GameState() {
  nlohmann::ordered_json state{{"scene", Scenes::ActiveName()}};
  // Setting every key first keeps unloaded parts visible as null. It also fixes their order, since
  // later assignments keep a key's place.
  for (const char* key : {"tutorial", "level", "xp", "coins", "crystals", "tickets", "asleep", "needs"}) {
    state[key] = nullptr;
  }
  if (GameManager::CheckStatus()) DescribePlayer(state);
  if (NeedsManager::IsLoad()) DescribePet(state);
  state["texts"] = TextsOnScreen();
  state["missing"] = Missing::All();
  return state;
}

}  // namespace plumopal::drive
