#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumopal {

class Image;
class PlateController;

/// A picture of a plate for while the table is out of sight. A food that is chosen flies onto it from the finger.
class PlatePreview final : public Component {
 public:
  struct Setup {
    Ref<PlateController> plate;
    /// At an offset of zero it lies on the plate.
    Ref<Image> food;
  };

  explicit PlatePreview(const Setup& setup) : _plate(setup.plate), _food(setup.food) {}

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ShowFood();

  Ref<PlateController> _plate;
  Ref<Image> _food;
  std::string _shownId;
};

}  // namespace plumopal
