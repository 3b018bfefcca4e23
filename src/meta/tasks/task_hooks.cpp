#include "meta/tasks/task_hooks.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

bool IsClean(float level) { return level > 99; }
bool IsFull(float level) { return std::abs(level - ANeed::MaxLevel) < 0.01f; }

struct NeedTask {
  ENeedType need;
  bool (*isMet)(float level);
  EDailyTask task;
};

constexpr NeedTask kNeedTasks[] = {
    {ENeedType::WASH, IsClean, EDailyTask::WASH_BODY},
    {ENeedType::TEETH, IsClean, EDailyTask::WASH_TEETH},
    {ENeedType::HUNGRY, IsFull, EDailyTask::FILL_FOOD_NEED},
    {ENeedType::TIREDNESS, IsFull, EDailyTask::FILL_SLEEP_NEED},
    {ENeedType::TOILET, IsFull, EDailyTask::FILL_TOILET_NEED},
    {ENeedType::JOY, IsFull, EDailyTask::FILL_FUN_NEED},
};

void Mirror(Lifetime& owner, const Observable<int>& value, EDailyTask task) {
  value.Subscribe(owner, [task](int amount) { DailyTaskProgressTracker::SetProgress(task, amount); });
}

void CountFillings(Lifetime& owner, NeedTask row) {
  NeedsManager::Need(row.need).Level.Subscribe(owner, [row](float level) {
    if (row.isMet(level)) DailyTaskProgressTracker::AddProgress(row.task);
  });
}

}  // namespace

void SubscribeTaskTracker(Lifetime& owner) {
  GameManager::Check(owner, [&owner] {
    Mirror(owner, GameManager::Profile().Xp, EDailyTask::GAIN_EXP);
    Mirror(owner, GameManager::Profile().Level, EDailyTask::GET_NEXT_LEVEL);
  });
  NeedsManager::Check(owner, [&owner] {
    for (const NeedTask& row : kNeedTasks) CountFillings(owner, row);
  });
}

}  // namespace plumopal
