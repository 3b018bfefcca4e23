/*
 * Composes a configuration text, starts the game's model and runs the engine until a condition
 * holds. A test with its own text has it written as an asset first, and both ways of loading end
 * in the same bounded wait.
 */
#include "support/model_test.h"

#include "engine/system/application.h"
#include "core/model/game_model.h"

namespace plumopal::test {

std::string SmallModel(const std::string& members) {
  // Of two members with one name the later counts.
  return R"({
    "version": 1,
    "gardenBedAccessLevels": [1, 2, 3, 4],
    "needs": [
      {"id": "toilet", "type": "TOILET", "span": 10, "priority": 0},
      {"type": "HUNGRY", "span": 10, "priority": 1},
      {"type": "TIREDNESS", "span": 10, "priority": 2},
      {"type": "JOY", "span": 10, "priority": 3},
      {"type": "WASH", "span": 10, "priority": 4},
      {"type": "TEETH", "span": 10, "priority": -3}
    ],
    "dailyTasks": [],
    "sleepElixirPrice": {"currency": "NORMAL"},
    "continueMinigamesPrice": {"currency": "PREMIUM"})" +
         (members.empty() ? members : ", " + members) + "}";
}

void ModelTest::LoadModel() {
  Scene().AddChild("GameModel").Add<GameModel>();
  // Quitting ends the wait too; otherwise a model that has given up would run on to the frame
  // limit.
  RunUntil([] { return GameModel::IsLoaded() || Application::WantsToQuit(); });
}

void ModelTest::LoadModel(const std::string& builtIn) {
  UseOwnAssets().Write("Model.json", builtIn);
  LoadModel();
}

void ModelTest::RunUntil(const std::function<bool()>& condition) {
  constexpr int kMostFrames = 600;
  constexpr double kMostSecondsPerRequest = 60;
  for (int frame = 0; !condition(); ++frame) {
    // A failed ASSERT leaves only this function, so the caller carries on with the failure
    // recorded. The condition is tested before each frame, so one that already holds runs none.
    ASSERT_LT(frame, kMostFrames) << "The condition never came true";
    device->http.Drain(kMostSecondsPerRequest);
    RunFrames();
  }
}

}  // namespace plumopal::test
