#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "core/json/json.h"
#include "meta/tasks/daily_task.h"

/// The saved form of the boards' tasks. Members come in the records' order, enumerations as numbers and absent
/// records as null. A configuration record is kept by its plain fields only, so a restored one is a copy.
namespace plumopal::DailyTaskJson {

Json Write(const std::vector<DailyTask>& tasks);
Json Write(const DailyTask& task);
Json Write(const DailyReward& reward);
/// The local time with its offset from UTC, to the tick.
Json Write(DateTime time);

// These throw `JsonError` for a node of the wrong shape, for a number that names no member of its enumeration and
// for a food, clothing item, seed or hybrid that the configuration does not know.
std::vector<DailyTask> ReadTasks(const Json& node);
DailyTask ReadTask(const Json& node);
DailyReward ReadReward(const Json& node);
DateTime ReadTime(const Json& node);

/// Hands the saved board under the preference to `read`, and logs it. False when there is none, or when it is not
/// JSON or `read` throws `JsonError`: that is logged as an error, and the board is to be replaced.
bool ReadSaved(std::string_view prefsKey, const std::function<void(const Json&)>& read);

}  // namespace plumopal::DailyTaskJson
