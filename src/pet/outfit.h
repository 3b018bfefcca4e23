#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace plumopal {

class Material;
class MWardrobeItem;
class RenderTexture;
class WardrobeItemMetaContainer;

/// The clothes of the Plumo model it is on: binds each piece to the model's skeleton and hides the fur under them.
class Outfit final : public Component {
 public:
  using Items = std::vector<const MWardrobeItem*>;

  struct Setup {
    /// The materials that clothes hide where they cover them: this model's own copies, since the mask is its own.
    std::vector<std::shared_ptr<Material>> coats;
  };

  explicit Outfit(Setup setup) : _coats(std::move(setup.coats)) {}

  /// Takes off whatever it wore and puts on `items`. One that has no model is left out.
  void Dress(const Items& items);

 private:
  void PutOn(const MWardrobeItem& item);
  void CombineClothMask();

  std::vector<std::shared_ptr<Material>> _coats;
  std::vector<Ref<WardrobeItemMetaContainer>> _pieces;
  std::shared_ptr<RenderTexture> _clothHidingMask;
};

/// What the player has dressed Plumo in and owns, which is what it wears away from the wardrobe: neither a piece only
/// tried on nor a costume lent for a show.
Outfit::Items BoughtOutfit();

}  // namespace plumopal
