#include "meta/tasks/task_hooks.h"

#include <cmath>
#include <memory>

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

/// Counts each time the need becomes full (clean, for washing), and a need that is full when the hook starts. A need
/// that stays full as it slowly runs down is published with each step; counting those would finish a task of three
/// fillings a few seconds after one.
void CountFillings(Lifetime& owner, NeedTask row) {
  // Shared, since the subscription keeps a copy of the callback apart from the one that hears the present value.
  auto wasMet = std::make_shared<bool>(false);
  NeedsManager::Need(row.need).Level.Subscribe(owner, [row, wasMet](float level) {
    const bool isMet = row.isMet(level);
    if (isMet && !*wasMet) DailyTaskProgressTracker::AddProgress(row.task);
    *wasMet = isMet;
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
