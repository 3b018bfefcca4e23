#pragma once

#include <memory>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class FoamBubbleSystem;
class Material;

/// Says when the pet is clean enough for the shower.
class ShowerAppearingController final : public Component {
 public:
  /// Raises `OnLevelFull` if the washing need is full.
  void CheckWashLevel();

  Event<> OnLevelFull;

 private:
  void OnEnable() override;
  void OnDisable() override { _levelWatch.Dispose(); }

  float _level = 0;
  Subscription _levelWatch;
};

/// Takes the foam off the pet from the top down, as an animator lowers its property "waterline", in metres.
class Rinse final : public Component {
 public:
  struct Setup {
    std::shared_ptr<Material> fur;
    Ref<FoamBubbleSystem> foam;
  };

  explicit Rinse(Setup setup);

  std::optional<Property> FindProperty(std::string_view name) override;

 private:
  void SetWaterline(float height);

  std::shared_ptr<Material> _fur;
  Ref<FoamBubbleSystem> _foam;
};

}  // namespace plumopal
