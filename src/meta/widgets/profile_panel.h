#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "core/model/enums.h"

namespace plumopal {

class Animator;
class Button;
class Text;

/// Counters that follow the player's money, less what still flies to a wallet (`MoneyInFlight`). They catch up each
/// frame, so money paid and sent flying in one go never shows before its pictures land.
class ProfilePanel final : public Component {
 public:
  struct Counter {
    ECurrency currency;
    Ref<Text> text;
    /// Blinks at each change of the number shown. May be null.
    Ref<Animator> iconAnimator;
    /// Gives money away, so only a development build shows it. May be null.
    Ref<Button> addButton;
  };

  explicit ProfilePanel(std::vector<Counter> counters) : _counters(std::move(counters)) {}

 private:
  void OnCreate() override;
  void OnEnable() override { ShowBalances(); }
  void OnFrame() override { ShowBalances(); }
  void ShowBalances();
  void OfferTestMoney(const Counter& counter);

  std::vector<Counter> _counters;
  /// What each counter shows; nothing until the saves are loaded.
  std::vector<std::optional<int>> _shown;
  bool _isLoaded = false;
};

}  // namespace plumopal
