#pragma once

#include <string>
#include <string_view>

#include "core/model/enums.h"

namespace plumopal {

struct DailyTask;
struct MFoodItem;
struct MGeneticsItem;
class MSeedItem;

/// What tasks count: a type of task, the meals of one food, or the harvests of one seed or hybrid.
class TaskCounter {
 public:
  /// `GROW_FOOD` and `EAT_FOOD` name no counter by themselves.
  TaskCounter(EDailyTask task);
  TaskCounter(const MFoodItem& food);
  TaskCounter(const MSeedItem& seed);
  TaskCounter(const MGeneticsItem& hybrid);

  /// How its keys begin; empty when it names no counter.
  const std::string& Word() const { return _word; }

 private:
  std::string _word;
};

/// The preference keys of the tasks. Where there is no such counter, an error is logged and the key is empty.
namespace DailyTaskConfiguration {

inline constexpr std::string_view DAILY_TASKS_DATA_PREFS_KEY = "DAILY_TASKS_DATA";
inline constexpr std::string_view DAILY_GROW_TASKS_DATA_PREFS_KEY = "DAILY_GROW_TASKS_DATA";

std::string GetAmountPrefsKey(const TaskCounter& counter);
std::string GetAmountPrefsKey(const DailyTask& task);
/// Where the task keeps the value that its counter had when it began.
std::string GetAmountOnTaskStartPrefsKey(const DailyTask& task);
/// Tells two tasks on the same seed apart.
std::string GetTaskCode(const DailyTask& task);

}  // namespace DailyTaskConfiguration
}  // namespace plumopal
