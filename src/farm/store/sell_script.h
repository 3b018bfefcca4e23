#pragma once

#include <optional>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"
#include "core/model/currency_price.h"

namespace plumopal {

class Button;
class FarmGardenBed;
class Image;
class MPlantItem;
class Text;

/// The harvest panel: sells a grown plant, or puts its food into the fridge.
class SellScript final : public Component {
 public:
  struct Setup {
    /// Active while the panel is shown; the screen cover is part of it.
    Ref<Object> panel;
    Ref<Image> plantIcon;
    Ref<Button> toFridge;
    Ref<Button> toSell;
    Ref<Text> plantTitle;
    Ref<Image> coinImage;
    Ref<Image> crystalImage;
    Ref<Text> priceText;
    Ref<Button> screenCoverButton;
    /// The picture of the crop, which sells it too.
    Ref<Button> vegButton;
  };

  explicit SellScript(const Setup& setup) : _view(setup) {}

  /// Only for a grown plant, and not within a second of hiding.
  void Show(const std::string& plantId, FarmGardenBed& gardenBed);
  /// Leaves the plant in its bed.
  void Hide();

  static bool CanPutToFridge(const std::string& plantId);

  // Raised just before the panel hides.
  Event<MCurrencyPrice> OnSold;
  Event<> OnStored;

 private:
  void OnCreate() override;
  void ShowPlant(const MPlantItem& plant);
  void SellPlant();
  void AddToFridge();
  void CleanUp();

  Setup _view;
  Ref<FarmGardenBed> _currentGardenBed;
  /// On the frame clock, which no change of the device's time can turn back.
  std::optional<double> _hideTime;
};

}  // namespace plumopal
