#include "engine/base/run_local.h"

#include <vector>

namespace plumopal {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunLocals() {
  // A destructor may use a value that is gone already, which makes it anew and adds it to the list.
  while (!Resets().empty()) {
    const std::function<void()> reset = std::move(Resets().back());
    Resets().pop_back();
    reset();
  }
}

}  // namespace plumopal
