/*
 * Reads the rewards for levels, achievements, daily bonuses and daily tasks. Achievements and
 * bonuses refuse an unknown enum name, while daily tasks replace it with a default. An achievement
 * stores no plant, only its EventId; its icon and category are looked up through GameModel at each
 * call.
 */
#include "core/model/reward_records.h"

#include "core/model/game_model.h"
#include "core/model/record_fields.h"

namespace plumopal {

using namespace JsonDataUtil;

namespace {

/// Tasks are more lenient than other records: a missing or unknown name means the first member.
template <class E>
E EnumOrFirst(const Json& node, std::string_view key) {
  // E{} is the enumerator with the value 0, so that one must stay first in the enums used here.
  return ParseEnum<E>(String(node, key)).value_or(E{});
}

// Difficulties and rewards have the same shape but name their kind under different keys, "level"
// and "rewardId", hence the parameter.
template <class Kind>
std::vector<MDailyTaskRange<Kind>> ReadRanges(const Json& node, std::string_view listKey, std::string_view kindKey) {
  std::vector<MDailyTaskRange<Kind>> ranges;
  for (const Json& range : Array(node, listKey)) {
    ranges.push_back({EnumOrFirst<Kind>(range, kindKey), Int(range, "minCount"), Int(range, "maxCount")});
  }
  return ranges;
}

}  // namespace

// The level itself is not stored here; ModelDocument keeps these records in a map by level.
MLevelData::MLevelData(const Json& node)
    : PlantId(String(node, "seed")),
      FoodId(String(node, "food")),
      Currency(Int(node, "count")),
      Premium(Int(node, "premium")) {}

MAchiev::MAchiev(const Json& node)
    : Id(Unique(node)),
      LocalId(String(node, "localId")),
      EventId(String(node, "eventId")),
      Currency(Int(node, "currency")),
      Premium(Int(node, "premium")),
      Count(Int(node, "count")),
      Type(RecordFields::Enum<EAchievType>(node, "type")) {}

// The event's id doubles as a plant's id. An achievement for some other event gets null, which
// both callers below check for.
const MPlantItem* MAchiev::PlantItem() const { return GameModel::GetPlantItem(EventId); }

std::shared_ptr<const Sprite> MAchiev::Sprite() const {
  const MPlantItem* plant = PlantItem();
  return plant ? plant->Sprite() : nullptr;
}

EPlantCategory MAchiev::PlantCategory() const {
  const MPlantItem* plant = PlantItem();
  // IsSimple is therefore true also for an achievement that has nothing to do with a plant.
  return plant ? plant->Category : EPlantCategory::SIMPLE;
}

MDailyBonus::MDailyBonus(const Json& node)
    : day(Int(node, "day")), reward(Int(node, "count")), currency(RecordFields::Enum<ECurrency>(node, "currency")) {}

MDailyTask::MDailyTask(const Json& node)
    : id(EnumOrFirst<EDailyTask>(node, "id")),
      difficulties(ReadRanges<EDailyTaskDifficulty>(node, "difficulties", "level")),
      rewards(ReadRanges<EDailyRewardType>(node, "rewards", "rewardId")) {}

}  // namespace plumopal
