/*
 * Chooses the sprite for a reward or a task. Types with a fixed picture, and toys, are loaded by a
 * path built from NameOf, so the asset's name must match what it returns; foods, clothes and seeds
 * bring their own sprite. Null means no picture, and the description cells and the reward popup
 * then leave the old one.
 */
#include "meta/tasks/views/task_pictures.h"

#include <string>

#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {
namespace {

std::shared_ptr<const Sprite> Picture(std::string path) { return Resources::Load<Sprite>(path); }

}  // namespace

std::shared_ptr<const Sprite> RewardSprite(const DailyReward& reward) {
  switch (reward.RewardType) {
    using enum EDailyRewardType;
    case COIN:
    case CRYSTAL:
    case TICKET:
    case EXP:
    case NEED_FUN:
    case NEED_FOOD:
    case NEED_SLEEP:
    case NEED_ALL: return Picture("Ui/Rewards/" + std::string(NameOf(reward.RewardType)));
    case FOOD: return reward.FoodItem ? reward.FoodItem->GetSprite() : nullptr;
    case CLOTHES:
    case PREMIUM_CLOTHES: return reward.WardrobeItem ? reward.WardrobeItem->GetSprite() : nullptr;
    case TOY: return Picture("Toys/Icons/" + std::string(NameOf(reward.ToyItem)));
  }
  return nullptr;
}

std::shared_ptr<const Sprite> TaskSprite(const DailyTaskDescription& description) {
  if (description.TaskType == EDailyTask::GROW_FOOD) {
    // A genetics item comes before a seed when both are set, and its plant names the picture: a
    // TargetPlant of "carrot" loads "StoreIcons/carrot".
    if (description.GeneticsItem) return Picture("StoreIcons/" + description.GeneticsItem->TargetPlant);
    return description.SeedItem ? description.SeedItem->Sprite() : nullptr;
  }
  if (description.TaskType == EDailyTask::EAT_FOOD) {
    return description.FoodItem ? description.FoodItem->GetSprite() : nullptr;
  }
  if (description.TaskType == EDailyTask::FILL_ALL_NEEDS) return nullptr;
  return Picture("Ui/Tasks/" + std::string(NameOf(description.TaskType)));
}

}  // namespace plumopal
