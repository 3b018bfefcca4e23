#pragma once

#include <string>

#include "support/core_test.h"

namespace plumopal::test {

/// A player past the tutorial, at the level given, in a configuration of its own: the small one with
/// `members` (such as the foods and the task records) in place of its own.
class TaskBoardTest : public CoreTest {
 protected:
  void StartWith(const std::string& members, int level = 6);

  /// A task record of every difficulty, or of those listed, with the rewards given as JSON.
  static std::string Record(const std::string& type, const std::string& rewards,
                            const std::string& difficulties = "EASY NORMAL HARD", int minCount = 1, int maxCount = 2);
  /// Foods of these levels, named "food1", "food2" and so on by their level.
  static std::string Foods(std::initializer_list<int> levels);
};

}  // namespace plumopal::test
