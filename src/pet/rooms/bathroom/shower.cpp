/*
 * Follows the washing need's level while enabled, reporting it full only when asked, and rinses by
 * one height that drives both the fur and the foam.
 */
#include "pet/rooms/bathroom/shower.h"

#include "engine/render/material.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/bathroom/foam_bubble_system.h"

namespace plumopal {
namespace {

constexpr char kWaterline[] = "waterline";
constexpr float kAboveThePet = 3;

}  // namespace

void ShowerAppearingController::OnEnable() {
  _levelWatch = NeedsManager::Wash().Level.Subscribe([this](float level) { _level = level; });
}

void ShowerAppearingController::CheckWashLevel() {
  if (_level >= ANeed::MaxLevel) OnLevelFull.Raise();
}

// Starts at 3, above the pet, so that nothing is rinsed until the property is lowered.
Rinse::Rinse(Setup setup) : _fur(std::move(setup.fur)), _foam(setup.foam) { SetWaterline(kAboveThePet); }

std::optional<Property> Rinse::FindProperty(std::string_view name) {
  if (name != kWaterline) return std::nullopt;
  return Property{[this] { return _fur->GetFloat(kWaterline); }, [this](float height) { SetWaterline(height); }};
}

void Rinse::SetWaterline(float height) {
  _fur->SetFloat(kWaterline, height);
  _foam->BurstAbove(height);
}

}  // namespace plumopal
