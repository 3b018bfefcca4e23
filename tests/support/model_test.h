#pragma once

#include <functional>
#include <string>

#include "support/engine_test.h"

namespace plumopal::test {

/// The smallest usable configuration, with `members` (such as `"defaultCoins": 7`) added or put in place of its own.
std::string SmallModel(const std::string& members = "");

/// An engine in which the configuration can be loaded and requests can be waited for.
class ModelTest : public EngineTest {
 protected:
  /// Starts the `GameModel` and runs until it has loaded or given up.
  void LoadModel();
  /// The same in a new run whose built-in configuration is that text.
  void LoadModel(const std::string& builtIn);
  /// Runs frames, and lets requests finish between them, until the condition holds. Fails when it never does.
  void RunUntil(const std::function<bool()>& condition);
};

}  // namespace plumopal::test
