#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

class Animator;
class FridgeSegmentController;
struct MFoodItem;

/// The fridge's door and its column of shelves, which the player drags up and down.
/// Its object is an element that fills the cabinet's opening; heights are that canvas's units, from the middle.
class FridgeController final : public Component, public PointerHandler {
 public:
  struct Setup {
    Ref<Animator> doorAnimator;
    Ref<Animator> cameraAnimator;
    /// What the camera's `CameraFridgeDirector` starts from: a point level with the middle of the opening.
    Vec3 viewpoint;
    /// Builds a shelf, with a `FridgeSegmentController`.
    Template segmentPref;
    /// The child that holds the shelves and scrolls.
    Ref<Object> tr;
  };

  explicit FridgeController(Setup setup);

  /// Builds the shelves for these records of the configuration, in this order.
  void Create(const std::vector<const MFoodItem*>& foods, const std::function<void(const MFoodItem&)>& onClickCallback);
  /// Takes the shelves away.
  void Destroy();

  // Neither does anything while the door moves. The list opens at its top.
  void OpenFridgeDoor();
  void CloseFridgeDoor();
  bool IsOpened() const { return _isOpened; }
  bool IsAnimated() const;

  /// Once a frame. Runs the callback when the player presses anything but the open fridge.
  void UpdateFridge(const std::function<void()>& callback);

 private:
  static constexpr int DEFAULT_COUNT = 7;
  /// Two bare shelves above the food and two below.
  static constexpr int ADDITIONAL_COUNT = 4;

  bool ClaimsPress(const Press& press) const override;
  void OnPointerDown(const Press& press) override;
  void OnPointerDrag(const Press& press) override;
  bool OnWheel(float notches) override;

  void MoveDoor(bool isOpened);
  static bool ClicOnFridge();
  float GetFridgeMousePos(Vec2 screenPoint) const;
  /// How far up and down the player can see into the fridge from in front of it.
  float VisibleReach() const;
  /// How far the list can rise: until its last shelf but one is at the lower edge.
  float CountFridgeBorders() const;
  void ScrollTowards(float height);
  void PlaceShelves(float height);

  Ref<Animator> _doorAnimator;
  Ref<Animator> _cameraAnimator;
  Vec3 _viewpoint;
  Template _segmentPref;
  Ref<Object> _tr;

  std::vector<Ref<FridgeSegmentController>> _segments;
  bool _isOpened = false;
  /// The height of shelf 1 while the list is at its top.
  std::optional<float> _startPos;
  /// The height that `_tr` eases to.
  float _targetFridgePosition = 0;
  /// The pointer's height above `_tr` when it took hold.
  float _baseOffset = 0;
};

}  // namespace plumopal
