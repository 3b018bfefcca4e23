/*
 * Builds the preference keys under which task counters and their start values are stored. A task
 * is first reduced to the counter it moves, whose word then gets a suffix: a food with the Id
 * apple is counted under EAT_apple_AMOUNT. An empty word becomes a logged error and an empty key,
 * which callers must check for.
 */
#include "meta/tasks/daily_task_configuration.h"

#include "platform/log.h"
#include "meta/tasks/daily_task.h"

namespace plumopal {
namespace {

constexpr const char* GROW_TASK_PREFIX = "GROW_";
constexpr const char* EAT_TASK_PREFIX = "EAT_";
constexpr const char* AMOUNT_SUFFIX = "_AMOUNT";
constexpr const char* AMOUNT_ON_TASK_START_SUFFIX = "_AMOUNT_ON_TASK_START";

// An eat or grow task without its record falls through to its bare type, whose word is empty, so
// it ends in the error path of KeyOf. A seed wins over a hybrid if both are set.
TaskCounter CounterOf(const DailyTaskDescription& task) {
  if (task.TaskType == EDailyTask::EAT_FOOD && task.FoodItem) return *task.FoodItem;
  if (task.TaskType == EDailyTask::GROW_FOOD && task.SeedItem) return *task.SeedItem;
  if (task.TaskType == EDailyTask::GROW_FOOD && task.GeneticsItem) return *task.GeneticsItem;
  return task.TaskType;
}

std::string KeyOf(const TaskCounter& counter, const char* suffix, std::string_view caller) {
  if (!counter.Word().empty()) return counter.Word() + suffix;
  Log::Error("Unexpected input in {}() method.", caller);
  return "";
}

std::string Hex(auto number) { return fmt::format("{:X}", static_cast<unsigned>(number)); }

}  // namespace

TaskCounter::TaskCounter(EDailyTask task) {
  if (task != EDailyTask::GROW_FOOD && task != EDailyTask::EAT_FOOD) _word = NameOf(task);
}

TaskCounter::TaskCounter(const MFoodItem& food) : _word(EAT_TASK_PREFIX + food.Id) {}

TaskCounter::TaskCounter(const MSeedItem& seed) : _word(GROW_TASK_PREFIX + seed.Id) {}

TaskCounter::TaskCounter(const MGeneticsItem& hybrid) : _word(GROW_TASK_PREFIX + hybrid.TargetPlant) {}

namespace DailyTaskConfiguration {

std::string GetAmountPrefsKey(const TaskCounter& counter) { return KeyOf(counter, AMOUNT_SUFFIX, "GetAmountPrefsKey"); }

std::string GetAmountPrefsKey(const DailyTask& task) { return GetAmountPrefsKey(CounterOf(task.Description)); }

std::string GetAmountOnTaskStartPrefsKey(const DailyTask& task) {
  std::string key = KeyOf(CounterOf(task.Description), AMOUNT_ON_TASK_START_SUFFIX, "GetAmountOnTaskStartPrefsKey");
  // Grow tasks on one plant share a counter but may begin at different values, so their start key
  // also carries the task code.
  if (key.empty() || task.Description.TaskType != EDailyTask::GROW_FOOD) return key;
  return fmt::format("{}({})", key, GetTaskCode(task));
}

// The result is part of a stored key, so changing this format makes a running grow task lose its
// start value. An Amount of 10 appears as A.
std::string GetTaskCode(const DailyTask& task) {
  const DailyReward& reward = task.Reward;
  return fmt::format("{}:{}{}:{}{}-{}{}{}", Hex(task.Difficulty), Hex(task.Description.TaskType),
                     Hex(task.Description.Amount), Hex(reward.RewardType), Hex(reward.Amount),
                     reward.FoodItem ? "MFoodItem" : "", reward.WardrobeItem ? "MWardrobeItem" : "",
                     NameOf(reward.ToyItem));
}

}  // namespace DailyTaskConfiguration
}  // namespace plumopal
