#pragma once

#include <deque>
#include <string>

namespace plumopal {

/// One line of a level's rewards.
struct LevelUpBounty {
  std::string Caption;
  std::string SpriteName;
  std::string Text;
};

/// Grants what the configuration lists for reaching the level, and returns it in the order in which it is shown.
std::deque<LevelUpBounty> GetBountyList(int level);

}  // namespace plumopal
