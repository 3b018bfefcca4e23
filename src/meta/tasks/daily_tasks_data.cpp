#include "meta/tasks/daily_tasks_data.h"

#include "core/game_manager.h"
#include "core/state/profile.h"

namespace plumopal {

bool DailyTasksData::AreAllowed() {
  constexpr int kFirstLevel = 6;
  return GameManager::Profile().Level.Value() >= kFirstLevel;
}

}  // namespace plumopal
