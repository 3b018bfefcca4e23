/*
 * Dresses the model from the wardrobe's items. Each item's skinned parts are moved under this
 * component's owner and bound to its skeleton, and the masks of the pieces are then multiplied
 * into one texture for the coats. `Dress` starts over every time and combines the masks last,
 * because they are collected from `_pieces`.
 */
#include "pet/outfit.h"

#include "engine/model/add_model.h"
#include "engine/model/model.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/resources/resources.h"
#include "core/game_manager.h"
#include "core/model/pet_records.h"
#include "core/state/inventory.h"
#include "pet/rooms/wardrobe/wardrobe.h"
#include "pet/rooms/wardrobe/wardrobe_item_meta_container.h"

namespace plumopal {
namespace {

constexpr int kMaskSize = 512;

}  // namespace

void Outfit::Dress(const Items& items) {
  // The parts have left the models they came with, so each has to be destroyed by itself.
  for (const auto& piece : _pieces) piece->Owner().Destroy();
  _pieces.clear();
  for (const MWardrobeItem* item : items) PutOn(*item);
  CombineClothMask();
}

void Outfit::PutOn(const MWardrobeItem& item) {
  const std::string path = "WardrobeItems/" + item.Id;
  if (!Resources::TryLoad<Model>(path)) return;
  const auto mask = Resources::Load<Texture>(path + "_mask");
  // Beside the pet, so that the model's own copy of the skeleton is never taken for the pet's.
  Object& model = AddModel(*Owner().Parent(), path);
  for (Object* part : model.Subtree()) {
    auto* renderer = part->Get<SkinnedMeshRenderer>();
    if (!renderer) continue;
    auto& piece = part->Add<WardrobeItemMetaContainer>({renderer, mask});
    part->SetParent(Owner());
    piece.ApplyBones(Owner());
    _pieces.emplace_back(piece);
  }
  // The skinned parts have moved out by now, so this removes only what remains of the loaded
  // model.
  model.Destroy();
}

void Outfit::CombineClothMask() {
  std::vector<std::shared_ptr<const Texture>> masks;
  for (const auto& piece : _pieces) {
    if (piece->AlphaMask()) masks.push_back(piece->AlphaMask());
  }
  // Without a mask the fur keeps its cheaper shader, and an undressed actor needs no picture of its own.
  if (!masks.empty() && !_clothHidingMask) _clothHidingMask = std::make_shared<RenderTexture>(kMaskSize, kMaskSize);
  // Setting null also takes the previous outfit's mask off the coats.
  for (const auto& coat : _coats) coat->SetTexture("clothMask", masks.empty() ? nullptr : _clothHidingMask);
  if (masks.empty()) return;
  // White leaves a product unchanged, so a spot that is black in one mask stays black whatever the
  // others hold there.
  _clothHidingMask->Clear(kWhite);
  for (const auto& mask : masks) {
    Material multiply({.shader = "unlit", .blend = gl::Blend::Multiply});
    multiply.SetTexture(Material::kBaseMap, mask);
    _clothHidingMask->Paint(multiply);
  }
}

// A held outfit takes precedence over the applied items. The filter works on a copy and leaves the
// inventory as it was.
Outfit::Items BoughtOutfit() {
  const Inventory& inventory = GameManager::Inventory();
  Outfit::Items outfit = inventory.HeldOutfit.value_or(inventory.AppliedItems);
  std::erase_if(outfit, [](const MWardrobeItem* item) { return !Wardrobe::IsPurchased(*item); });
  return outfit;
}

}  // namespace plumopal
