#include "engine/model/add_model.h"
#include "engine/model/model.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/resources/resources.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/pet_records.h"
#include "core/state/inventory.h"
#include "pet/player_controller.h"
#include "pet/rooms/wardrobe/wardrobe.h"
#include "pet/rooms/wardrobe/wardrobe_item_meta_container.h"

namespace plumopal {
namespace {

constexpr int kMaskSize = 512;

}  // namespace

void PlayerController::BuildCharacter() {
  if (!GameManager::IsCurrentScene(SceneName::WARDROBE)) Wardrobe::DropUnpurchased();
  for (const auto& piece : _wearedWardrobeItems) piece->Owner().Destroy();
  _wearedWardrobeItems.clear();
  for (const MWardrobeItem* item : GameManager::Inventory().AppliedItems) PutOn(*item);

  Masks masks;
  for (const auto& piece : _wearedWardrobeItems) {
    if (piece->AlphaMask()) masks.push_back(piece->AlphaMask());
  }
  CombineClothMask(masks);
}

void PlayerController::PutOn(const MWardrobeItem& item) {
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
    _wearedWardrobeItems.emplace_back(piece);
  }
  model.Destroy();
}

void PlayerController::CombineClothMask(const Masks& masks) {
  if (!_clothHidingMask) _clothHidingMask = std::make_shared<RenderTexture>(kMaskSize, kMaskSize);
  _clothHidingMask->Clear(kWhite);
  for (const auto& mask : masks) {
    Material multiply({.shader = "unlit", .blend = gl::Blend::Multiply});
    multiply.SetTexture(Material::kBaseMap, mask);
    _clothHidingMask->Paint(multiply);
  }
  // Without a mask the fur keeps its cheaper shader.
  for (const auto& coat : _coats) coat->SetTexture("clothMask", masks.empty() ? nullptr : _clothHidingMask);
}

}  // namespace plumopal
