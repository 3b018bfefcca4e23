#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/enums.h"

// What the player earns, and for what. Making a record from a node throws `JsonError` when the node is unusable.
namespace plumopal {

class Json;
class MPlantItem;
class MWardrobeItem;
class Sprite;

/// The rewards for reaching a level.
struct MLevelData {
  explicit MLevelData(const Json& node);

  /// One free planting; empty for none.
  std::string PlantId;
  /// One free meal; empty for none.
  std::string FoodId;
  // Coins and crystals; the level-up window pays twice as many.
  int Currency = 0;
  int Premium = 0;
};

/// A cup for reaching a count of one game event.
struct MAchiev {
  explicit MAchiev(const Json& node);

  /// Whether the player has reached the count.
  bool IsTaken() const;
  std::optional<EAchievType> TakenType() const { return IsTaken() ? std::optional(Type) : std::nullopt; }
  /// The clothes that become available with this cup: those that its event's first time, and nothing else, unlocks.
  std::vector<const MWardrobeItem*> GetRelevantWardrobeItems() const;

  /// The plant whose id is the event's, or null.
  const MPlantItem* PlantItem() const;
  /// That plant's icon, or null.
  std::shared_ptr<const plumopal::Sprite> Sprite() const;
  /// `SIMPLE` without a plant.
  EPlantCategory PlantCategory() const;
  bool IsSimple() const { return PlantCategory() == EPlantCategory::SIMPLE; }
  bool IsUnique() const { return PlantCategory() == EPlantCategory::UNIQUE; }
  bool IsHybrid() const { return PlantCategory() == EPlantCategory::HYBRID; }

  std::string Id;
  std::string LocalId;
  std::string EventId;
  int Currency = 0;
  int Premium = 0;
  int Count = 0;
  EAchievType Type = EAchievType::BRONZE;
};

/// One rung of the daily bonus's ladder.
struct MDailyBonus {
  explicit MDailyBonus(const Json& node);

  int day = 0;
  /// The bonus window pays twice as much.
  int reward = 0;
  ECurrency currency = ECurrency::NORMAL;
};

/// The range from which an amount is drawn; `maxCount` itself is never drawn.
template <class Kind>
struct MDailyTaskRange {
  Kind id{};
  int minCount = 0;
  int maxCount = 0;
};

using MDailyTaskDifficulty = MDailyTaskRange<EDailyTaskDifficulty>;
using MDailyTaskReward = MDailyTaskRange<EDailyRewardType>;

/// One type of task: how much it asks at each difficulty, and what it may pay.
struct MDailyTask {
  explicit MDailyTask(const Json& node);

  EDailyTask id = EDailyTask::GROW_FOOD;
  std::vector<MDailyTaskDifficulty> difficulties;
  std::vector<MDailyTaskReward> rewards;
};

}  // namespace plumopal
