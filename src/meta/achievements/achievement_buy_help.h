#pragma once

#include <string>

#include "engine/scene/component.h"
#include "meta/achievements/hybrid_help_num.h"

namespace plumopal {

class AchievementHelpView;
class Animator;
class Button;
class PriceButton;

/// Sells the hint at one of a hybrid's seeds. It shows while its object is active.
class AchievementBuyHelp final : public Component {
 public:
  struct Setup {
    Ref<AchievementHelpView> helpView;
    Ref<Button> closeButton;
    Ref<PriceButton> buyButton;
    /// Shakes its head when the player cannot pay.
    Ref<Animator> refusal;
  };

  explicit AchievementBuyHelp(const Setup& setup);

  void Show(std::string hybridId, HybridHelpNum helpNum);

 private:
  void OnCreate() override;
  void Buy();
  void Close();

  Ref<AchievementHelpView> _helpView;
  Ref<Button> _closeButton;
  Ref<PriceButton> _buyButton;
  Ref<Animator> _refusal;
  std::string _hybridId;
  HybridHelpNum _helpNum = HybridHelpNum::FIRST;
};

}  // namespace plumopal
