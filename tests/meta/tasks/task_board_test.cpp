/*
 * Helpers that put together a small game configuration as JSON text and start the game on it.
 * Record and Foods return fragments with no outer braces around a whole model, to be joined into
 * the members that StartWith writes as Model.json.
 */
#include "meta/tasks/task_board_test.h"

#include <sstream>

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/state/profile.h"
#include "support/model_test.h"

namespace plumopal::test {

// The configuration is written before StartCore, so that the game starts on it. The level comes
// last because it is set on the profile of the started game.
void TaskBoardTest::StartWith(const std::string& members, int level) {
  SkipTutorial();
  UseOwnAssets().Write("Model.json", SmallModel(members));
  StartCore();
  GameManager::Profile().Level.Set(level);
}

std::string TaskBoardTest::Record(const std::string& type, const std::string& rewards, const std::string& difficulties,
                                  int minCount, int maxCount) {
  std::istringstream names(difficulties);
  std::string entries;
  for (std::string name; names >> name;) {
    entries += fmt::format(R"({}{{"level": "{}", "minCount": {}, "maxCount": {}}})", entries.empty() ? "" : ", ", name,
                           minCount, maxCount);
  }
  return fmt::format(R"({{"id": "{}", "difficulties": [{}], "rewards": [{}]}})", type, entries, rewards);
}

// Foods({1, 3}) gives a "food" array with "food1" and "food3", and an empty list gives an empty
// array.
std::string TaskBoardTest::Foods(std::initializer_list<int> levels) {
  std::string foods;
  for (const int level : levels) {
    foods += fmt::format(R"({}{{"id": "food{}", "level": {}, "currency": "NORMAL", "energy": 10}})",
                         foods.empty() ? "" : ", ", level, level);
  }
  return R"("food": [)" + foods + "]";
}

}  // namespace plumopal::test
