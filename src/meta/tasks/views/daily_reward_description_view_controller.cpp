/*
 * Keeps a copy of a reward and draws it: a positive amount shows its number and backing, zero or
 * less hides both, and a reward without a sprite leaves the image as it was.
 */
#include "meta/tasks/views/daily_reward_description_view_controller.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/tasks/views/task_pictures.h"

namespace plumopal {

void DailyRewardDescriptionViewController::SetReward(const DailyReward& reward) {
  RewardDescription = reward;
  UpdateView();
}

void DailyRewardDescriptionViewController::UpdateView() {
  const bool hasAmount = RewardDescription.Amount > 0;
  _rewardAmountText->SetValue(hasAmount ? std::to_string(RewardDescription.Amount) : "");
  _rewardAmountText->Owner().SetActive(hasAmount);
  _rewardTextBG->SetActive(hasAmount);
  if (auto sprite = RewardSprite(RewardDescription)) _rewardImage->SetSprite(std::move(sprite));
}

}  // namespace plumopal
