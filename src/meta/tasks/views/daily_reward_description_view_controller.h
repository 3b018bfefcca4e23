#pragma once

#include "engine/scene/component.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {

class Image;
class Text;

/// A reward's picture with its amount, in a cell of either board.
class DailyRewardDescriptionViewController final : public Component {
 public:
  struct Setup {
    Ref<Image> rewardImage;
    Ref<Text> rewardAmountText;
    /// Behind the amount, and hidden with it.
    Ref<Object> rewardTextBG;
  };

  explicit DailyRewardDescriptionViewController(const Setup& setup)
      : _rewardImage(setup.rewardImage), _rewardAmountText(setup.rewardAmountText), _rewardTextBG(setup.rewardTextBG) {}

  void SetReward(const DailyReward& reward);
  /// The task's own reward.
  void SetReward(const DailyTask& task) { SetReward(task.Reward); }
  /// Shows no number for an amount of 0, as that of a need, a food, clothes or a toy.
  void UpdateView();

  DailyReward RewardDescription;

 private:
  Ref<Image> _rewardImage;
  Ref<Text> _rewardAmountText;
  Ref<Object> _rewardTextBG;
};

}  // namespace plumopal
