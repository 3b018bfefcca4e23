/*
 * Turns configuration nodes into the pet's needs, foods and clothes, and finds the pictures of the
 * last two. The constructors let a JsonError out, so a node that cannot be used leaves no
 * half-read record behind. Pictures are not kept in the records: their paths are made from the Id
 * at each call.
 */
#include "core/model/pet_records.h"

#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"
#include "core/model/record_fields.h"

namespace plumopal {

using namespace JsonDataUtil;

MNeed::MNeed(const Json& node)
    : Type(RecordFields::Enum<ENeedType>(node, "type")),
      Id(Unique(node)),
      Span(Int(node, "span")),
      DefaultValue(Int(node, "defaultValue")) {
  // An absent priority reads as -1, and any negative number leaves Priority empty; 0 is a valid
  // priority.
  if (const int priority = Int(node, "priority", -1); priority >= 0) Priority = priority;
  if (Span <= 0) RecordFields::Refuse("span", "it must be above 0");
  // This tests whether a priority is there, not its value, so a main need with priority 0 passes.
  if (NeedsTypeExtension::IsMain(Type) && !Priority) RecordFields::Refuse("priority", "a main need must have one");
}

MFoodItem::MFoodItem(const Json& node)
    : Id(Unique(node)),
      HasInShop(Bool(node, "hasInShop")),
      Currency(RecordFields::Enum<ECurrency>(node, "currency")),
      Price(Int(node, "price")),
      PremiumPrice(Int(node, "premPrice")),
      Level(Int(node, "level")),
      Energy(Int(node, "energy")) {}

std::shared_ptr<const Sprite> MFoodItem::GetSprite() const {
  // A crop's food shares its plant's icon; every other food has its picture among the fridge's.
  const auto icon = Resources::TryLoad<Sprite>(RecordFields::StoreIcon(Id));
  // For the id "soup", StoreIcons/soup is tried first and StoreIcons/food/soup second.
  return icon ? icon : Resources::Load<Sprite>(RecordFields::StoreIcon("food/" + Id));
}

MWardrobeItem::MWardrobeItem(const Json& node)
    : Id(Unique(node)),
      Category(String(node, "category")),
      LocalId(String(node, "localId")),
      Events(Texts(node, "event")),
      _price(RecordFields::Price(node)),
      _premiumPrice(Int(node, "premPrice")) {
  // One unknown slot name throws and so refuses the whole garment.
  for (const std::string& name : Texts(node, "slot")) {
    Slots.push_back(RecordFields::Named<EWardrobeItemSlot>("slot", name));
  }
}

std::shared_ptr<const Sprite> MWardrobeItem::GetSprite() const {
  return Resources::Load<Sprite>(RecordFields::StoreIcon(Id));
}

}  // namespace plumopal
