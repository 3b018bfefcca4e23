#pragma once

#include <deque>
#include <string>

#include "engine/scene/singleton.h"

namespace plumopal {

class AchievementTakenWindow;
struct MAchiev;

/// Announces newly won cups, one at a time. It lasts for the run.
class AchievementManager final : public Singleton<AchievementManager> {
 public:
  explicit AchievementManager(AchievementTakenWindow& takenWindow);

  /// Queues the cups that are won at exactly that count of the event.
  void CheckAchievements(const std::string& key, int count);

 private:
  void OnCreate() override;
  void TryShowNextAchievement();

  Ref<AchievementTakenWindow> _takenWindow;
  std::deque<const MAchiev*> _achievementsToShow;
};

}  // namespace plumopal
