#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "core/model/enums.h"

namespace plumopal {

class Animator;
class Button;
class Text;

/// Counters that follow the player's money.
class ProfilePanel final : public Component {
 public:
  struct Counter {
    ECurrency currency;
    Ref<Text> text;
    /// Blinks at each change. May be null.
    Ref<Animator> iconAnimator;
    /// Gives money away, so only a development build shows it. May be null.
    Ref<Button> addButton;
  };

  explicit ProfilePanel(std::vector<Counter> counters) : _counters(std::move(counters)) {}

 private:
  void OnCreate() override;
  void Follow(const Counter& counter);

  std::vector<Counter> _counters;
};

}  // namespace plumopal
