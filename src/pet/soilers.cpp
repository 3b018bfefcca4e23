/*
 * The level subscription taken on enable drives the material: at half of MaxLevel, 1 - 0.5 sets
 * the strength to 0.5.
 */
#include "pet/soilers.h"

#include "engine/render/material.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {

void Soiler::SetMaterialFloat(std::string_view name, float value) { _material->SetFloat(name, value); }

void Soiler::OnEnable() {
  _levelWatch = NeedsManager::Need(_need).Level.Subscribe(
      [this](float level) { SetMaterialFloat("_OcclusionStrength", 1 - level / ANeed::MaxLevel); });
}

}  // namespace plumopal
