#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "core/model/enums.h"

namespace plumopal {

class Material;

/// While it is enabled, keeps a material's "_OcclusionStrength" at how far a need has run down: 0 clean, 1 filthy.
class Soiler : public Component {
 public:
  void SetMaterialFloat(std::string_view name, float value);

 protected:
  Soiler(ENeedType need, std::shared_ptr<Material> material) : _need(need), _material(std::move(material)) {}

 private:
  void OnEnable() override;
  void OnDisable() override { _levelWatch.Dispose(); }

  ENeedType _need;
  std::shared_ptr<Material> _material;
  Subscription _levelWatch;
};

class PlumoFurSoiler final : public Soiler {
 public:
  explicit PlumoFurSoiler(std::shared_ptr<Material> bodyMaterial) : Soiler(ENeedType::WASH, std::move(bodyMaterial)) {}
};

class PlumoTeethSoiler final : public Soiler {
 public:
  explicit PlumoTeethSoiler(std::shared_ptr<Material> teethMaterial)
      : Soiler(ENeedType::TEETH, std::move(teethMaterial)) {}
};

}  // namespace plumopal
