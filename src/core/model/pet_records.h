#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/currency_price.h"
#include "core/model/enums.h"

// What the pet needs, eats and wears. Making a record from a node throws `JsonError` when the node is unusable.
namespace plumopal {

class Json;
class Sprite;

struct MNeed {
  MNeed() = default;
  explicit MNeed(const Json& node);

  ENeedType Type = ENeedType::TOILET;
  std::string Id;
  /// The text of `Id` in the player's language.
  std::string Name;
  /// Seconds per point lost; above 0.
  int Span = 0;
  int DefaultValue = 0;
  /// Lower is more urgent. Every main need has one.
  std::optional<int> Priority;
  /// Its index in the document, which orders needs of equal priority.
  int Place = 0;
};

struct MFoodItem {
  MFoodItem() = default;
  explicit MFoodItem(const Json& node);

  /// Its icon; null when that is missing.
  std::shared_ptr<const Sprite> GetSprite() const;
  /// What it costs the player, in crystals, before its level.
  MCurrencyPrice IgnoreLevelPrice() const;

  std::string Id;
  bool HasInShop = false;
  ECurrency Currency = ECurrency::NORMAL;
  int Price = 0;
  /// In crystals, for a player who lacks the coins or the level.
  int PremiumPrice = 0;
  int Level = 0;
  /// The hunger that it stills, unless it is priced in coins: those go by their level.
  int Energy = 0;
};

class MWardrobeItem {
 public:
  MWardrobeItem() = default;
  explicit MWardrobeItem(const Json& node);

  std::shared_ptr<const Sprite> GetSprite() const;
  MCurrencyPrice Price() const { return _price; }
  /// For a player who lacks the coins.
  MCurrencyPrice PremiumPrice() const { return MCurrencyPrice::CreatePremiumPrice(_premiumPrice); }

  std::string Id;
  /// Its tab in the wardrobe.
  std::string Category;
  std::string LocalId;
  std::vector<EWardrobeItemSlot> Slots;
  /// Any one of these game events unlocks it; "none" does so from the start.
  std::vector<std::string> Events;

 private:
  MCurrencyPrice _price;
  int _premiumPrice = 0;
};

}  // namespace plumopal
