#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/date_time.h"
#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"

namespace plumopal {

/// Answers for the farm from its saved beds, wherever the player is. It survives scene loads.
class FarmManager final : public Singleton<FarmManager> {
 public:
  static constexpr int GARDEN_BED_COUNT = 4;

  /// Runs the callback as soon as the manager exists, unless `waiter` has ended by then.
  static void Check(Lifetime& waiter, std::function<void()> callback);
  static bool IsLoad();
  static const Event<>& OnLoadSuccess();

  /// Pays the sale price of a plant of the configuration.
  static void SellPlant(const std::string& plantId);
  /// 0 is the left weed, 1 the middle one and 2 the right one.
  static std::string WeedPath(int index);

  // Until the player's data is loaded these answer false, or nothing.
  /// Whether some bed wants a visit.
  static bool HasNotify() { return HasWeedCheck() || HasDryCheck() || HasGrowUpCheck(); }
  static bool HasWeedCheck();
  static bool HasDryCheck();
  static bool HasGrowUpCheck();
  /// When the first plant that will need no care is grown; it may be in the past.
  static std::optional<DateTime> GetPlantGrowUpTime();
  /// When the first weed or drought comes to a plant that is still growing by then.
  static std::optional<DateTime> GetSomeProblemsWithPlantTime();

  static bool IsTutorialCompleted();
  static bool IsTutorialAvailable() { return !IsTutorialCompleted(); }
  static void SetTutorialCompleted();

 private:
  void OnCreate() override;
};

}  // namespace plumopal
