#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

class Animator;
class Button;
class Collider;
class Image;
struct MFoodItem;

/// The food on a plate, which the player drags to the pet's mouth. Its object is an element of the plate's canvas.
class FoodItem final : public Component, public PointerHandler {
 public:
  struct Setup {
    /// Shown while there is no food.
    Ref<Button> btn;
    Ref<Animator> btnAnimator;
    Ref<Image> image;
    /// Ends a meal in its state "eaten".
    Ref<Animator> animator;
    /// Where the food has to be let go.
    Ref<Collider> mouth;
  };

  explicit FoodItem(const Setup& setup);

  /// `model` is a record of the configuration.
  void Set(const MFoodItem& model);
  /// Leaves the plate empty.
  void Destroy();

  /// True until the last bite has gone.
  bool IsSetted() const { return _model != nullptr; }
  /// Only while it is set.
  int Energy() const;

  /// Asked when the food is let go over the mouth: whether the pet eats it.
  std::function<bool(const MFoodItem&)> OnEat;

 private:
  static constexpr float TIP_DELAY = 3;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPointerDown(const Press& press) override;
  void OnPointerUp(const Press& press) override;
  bool IsInteractable() const override { return IsSetted() && !_isEat; }

  void ShowFood(bool isShown);
  void DisplayTip();
  void SetTaken(bool isTaken);
  void FollowPointer();
  bool IsOverMouth(Vec2 screenPoint) const;
  /// The point of the food's own plane that is seen there.
  Vec3 PlaceAt(Vec2 screenPoint) const;

  Ref<Button> _btn;
  Ref<Animator> _btnAnimator;
  Ref<Image> _image;
  Ref<Animator> _animator;
  Ref<Collider> _mouth;

  const MFoodItem* _model = nullptr;
  Vec3 _originPos;
  /// Where it glides to: the plate or the mouth.
  Vec3 _goal;
  bool _isTaken = false;
  bool _isEat = false;
};

}  // namespace plumopal
