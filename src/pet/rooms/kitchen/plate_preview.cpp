#include "pet/rooms/kitchen/plate_preview.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "pet/rooms/kitchen/food_picture.h"
#include "pet/rooms/kitchen/plate_controller.h"

namespace plumopal {
namespace {

/// How quickly the food makes up the way to the plate, a second.
constexpr float kFlightRate = 9;

}  // namespace

void PlatePreview::OnEnable() { ShowFood(); }

void PlatePreview::OnFrame() {
  if (_plate->FoodId != _shownId) {
    ShowFood();
    _food->Owner().SetPosition({Input::PointerPosition(), 0});
  }
  _food->Box().SetOffset(Lerp(_food->Box().Offset(), Vec2(), Time::Delta() * kFlightRate));
}

void PlatePreview::ShowFood() {
  _shownId = _plate->FoodId;
  _food->Owner().SetActive(!_shownId.empty());
  if (!_shownId.empty()) _food->SetSprite(FoodPicture(_shownId));
}

}  // namespace plumopal
