/*
 * Turns levels drawn as text into the scene's level data, then opens that scene in a fresh run
 * with a new bot.
 */
#include "support/block_breaker_test.h"

#include <map>

#include "core/constants/scene_name.h"
#include "scenes/minigames/block_breaker/block_breaker.h"

namespace plumopal::test {

void BlockBreakerTest::Open(const std::vector<Level>& levels) {
  // The row "o#" becomes REGULAR, STRONG. A letter not listed here makes at() throw.
  const std::map<char, std::string> cells{{'.', ""}, {'o', "REGULAR"}, {'#', "STRONG"}, {'*', "BONUS"}};
  ArkGameLevels file;
  for (const Level& level : levels) {
    auto& rows = file.levels.emplace_back().row;
    for (const std::string& letters : level) {
      auto& row = rows.emplace_back().cell;
      for (const char letter : letters) row.push_back(cells.at(letter));
    }
  }
  LaunchAs();
  Scenes::Define(BlockBreakerScene(file));
  player->Open(SceneName::ARCANOID);
  // Made after LaunchAs, since the bot keeps a reference to the driver created there.
  bot.emplace(*player);
}

}  // namespace plumopal::test
