#pragma once

#include <string_view>

#include "core/model/enums.h"

/// The tooltips' fixed texts of the task types and of the rewards. They are not localised.
namespace plumopal::TaskDetailedDescriptionData {

inline constexpr std::string_view TASK_GROW_FOOD = "Собрать c огорода";
inline constexpr std::string_view TASK_GAIN_EXP = "Набрать опыта";
inline constexpr std::string_view TASK_GET_NEXT_LEVEL = "Получить следующий уровень";
inline constexpr std::string_view TASK_WASH_BODY = "Помыть";
inline constexpr std::string_view TASK_WASH_TEETH = "Почистить зубы";
inline constexpr std::string_view TASK_EAT_FOOD = "Съесть";
inline constexpr std::string_view TASK_FILL_FUN_NEED = "Заполнить потребность \"Счастье\"";
inline constexpr std::string_view TASK_FILL_FOOD_NEED = "Заполнить потребность \"Еда\"";
inline constexpr std::string_view TASK_FILL_TOILET_NEED = "Заполнить потребность \"Туалет\"";
inline constexpr std::string_view TASK_FILL_SLEEP_NEED = "Заполнить потребность \"Сон\"";
inline constexpr std::string_view TASK_FILL_ALL_NEEDS = "Заполнить все потребности";
inline constexpr std::string_view TASK_PLAY_MINIGAME = "Поиграть в мини-игру";
inline constexpr std::string_view TASK_WATCH_CARTOON = "Посмотреть мультик";
inline constexpr std::string_view TASK_SPIN_FORTUNE_WHEEL = "Крутануть барабан";

inline constexpr std::string_view REWARD_COIN = "Монеты";
inline constexpr std::string_view REWARD_CRYSTAL = "Кристаллы";
inline constexpr std::string_view REWARD_TICKET = "Билеты";
inline constexpr std::string_view REWARD_EXP = "Опыт";
inline constexpr std::string_view REWARD_NEED_FUN = "Заполнение потребности \"Счастье\"";
inline constexpr std::string_view REWARD_NEED_FOOD = "Заполнение потребности \"Еда\"";
inline constexpr std::string_view REWARD_NEED_TOILET = "Заполнение потребности \"Туалет\"";
inline constexpr std::string_view REWARD_NEED_SLEEP = "Заполнение потребности \"Сон\"";
inline constexpr std::string_view REWARD_NEED_ALL = "Заполнение всех потребностей";
inline constexpr std::string_view REWARD_FOOD = "Еда";
inline constexpr std::string_view REWARD_CLOTHES = "Одежда";
inline constexpr std::string_view REWARD_PREMIUM_CLOTHES = "Премиум-одежда";
inline constexpr std::string_view REWARD_TOY = "Игрушка для детской комнаты";

/// What a tooltip says of the task type; nothing for filling every need, which no tooltip explains.
std::string_view TaskText(EDailyTask type);
/// What a tooltip says of the reward type; nothing for a number that names no reward.
std::string_view RewardText(EDailyRewardType type);

}  // namespace plumopal::TaskDetailedDescriptionData
