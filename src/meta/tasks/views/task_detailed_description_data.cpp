/*
 * Maps task and reward types to the header's constants, with an empty view for a type without a
 * text, which TaskDetailedDescription takes as a sign to leave its text alone. The views point at
 * string literals, so they stay valid for the whole run.
 */
#include "meta/tasks/views/task_detailed_description_data.h"

namespace plumopal {

std::string_view TaskDetailedDescriptionData::TaskText(EDailyTask type) {
  // No default here, so that a compiler can warn when a new task type has no case.
  switch (type) {
    using enum EDailyTask;
    case GROW_FOOD: return TASK_GROW_FOOD;
    case GAIN_EXP: return TASK_GAIN_EXP;
    case GET_NEXT_LEVEL: return TASK_GET_NEXT_LEVEL;
    case WASH_BODY: return TASK_WASH_BODY;
    case WASH_TEETH: return TASK_WASH_TEETH;
    case EAT_FOOD: return TASK_EAT_FOOD;
    case FILL_FUN_NEED: return TASK_FILL_FUN_NEED;
    case FILL_FOOD_NEED: return TASK_FILL_FOOD_NEED;
    case FILL_TOILET_NEED: return TASK_FILL_TOILET_NEED;
    case FILL_SLEEP_NEED: return TASK_FILL_SLEEP_NEED;
    case FILL_ALL_NEEDS: return {};
    case PLAY_MINIGAME: return TASK_PLAY_MINIGAME;
    case WATCH_CARTOON: return TASK_WATCH_CARTOON;
    case SPIN_FORTUNE_WHEEL: return TASK_SPIN_FORTUNE_WHEEL;
  }
  return {};
}

std::string_view TaskDetailedDescriptionData::RewardText(EDailyRewardType type) {
  switch (type) {
    using enum EDailyRewardType;
    case COIN: return REWARD_COIN;
    case CRYSTAL: return REWARD_CRYSTAL;
    case TICKET: return REWARD_TICKET;
    case EXP: return REWARD_EXP;
    case NEED_FUN: return REWARD_NEED_FUN;
    case NEED_FOOD: return REWARD_NEED_FOOD;
    case NEED_SLEEP: return REWARD_NEED_SLEEP;
    case NEED_ALL: return REWARD_NEED_ALL;
    case FOOD: return REWARD_FOOD;
    case CLOTHES: return REWARD_CLOTHES;
    case PREMIUM_CLOTHES: return REWARD_PREMIUM_CLOTHES;
    case TOY: return REWARD_TOY;
  }
  // Reached by a number cast to the enum that matches no case.
  return {};
}

}  // namespace plumopal
