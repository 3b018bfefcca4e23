#pragma once

#include <memory>

namespace plumopal {

struct DailyReward;
struct DailyTaskDescription;
class Sprite;

// The pictures of the boards' tasks and rewards.

/// The reward's own picture: of its type, or of the food, the clothes or the toy that it gives. Null for a number
/// that names no reward, or for an item that it lacks.
std::shared_ptr<const Sprite> RewardSprite(const DailyReward& reward);
/// The task type's picture, or that of what is to be grown or eaten. Null for filling every need, which has none.
std::shared_ptr<const Sprite> TaskSprite(const DailyTaskDescription& description);

}  // namespace plumopal
