#pragma once

#include "engine/scene/component.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {

/// Raises one need by a fixed step whenever its scene says so. No more urgent need can refuse it.
template <ENeedType kType, int kDefaultAmount>
class NeedSetter final : public Component {
 public:
  explicit NeedSetter(int amount = kDefaultAmount) : _amount(amount) {}

  void Increase() const { NeedsManager::Need(kType).Increase(static_cast<float>(_amount)); }

 private:
  int _amount;
};

using WashNeedSetter = NeedSetter<ENeedType::WASH, 5>;
using TeethNeedSetter = NeedSetter<ENeedType::TEETH, 3>;

}  // namespace plumopal
