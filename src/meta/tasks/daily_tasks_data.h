#pragma once

namespace plumopal::DailyTasksData {

/// Whether the player's level is high enough for the task boards, and for the room that shows the toys won there.
bool AreAllowed();

}  // namespace plumopal::DailyTasksData
