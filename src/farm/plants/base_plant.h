#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

class Animator;

/// What grows in a bed, and can be stretched with a finger until it comes out and is carried to the basket.
/// It rests on its parent's origin.
class BasePlant : public Component, public PointerHandler {
 public:
  enum class PullingState { NO_PULL, IGNORING, STRETCHING, PULL_OUT };

  static constexpr char LAYER_DEFAULT[] = "Default";
  /// Drawn over the rest of the scene.
  static constexpr char LAYER_DIG_OUT[] = "DigOutFarmPlants";
  static constexpr char BOUNCE_STATE_NAME[] = "bounce";
  /// In metres from its foot: a finger that stays nearer does not stretch it.
  static constexpr float PULL_IGNORE_DISTANCE = 0.3f;

  /// The camera's ray through the pointer.
  static Ray PointerRay();

  PullingState PullState() const { return _pullState; }
  /// Back into the ground at its own size, facing the camera.
  void DropTransforms();
  /// Fixes the upright plane in which it follows the finger.
  void CalculatePlantPlane();

  void OnPointerDown(const Press& press) override;

 protected:
  /// The animator moves a child, since this object's transform belongs to the gesture.
  explicit BasePlant(Ref<Animator> motion) : _motion(motion) {}

  void OnFrame() override;
  void SetNewState(PullingState state);
  /// Takes hold of it with the press that has just begun.
  void Grab();
  void PlayMotion(std::string_view state);
  void PlayBounce() { PlayMotion(BOUNCE_STATE_NAME); }

  virtual float GetHeight() const = 0;
  /// How many times its height it can be stretched.
  virtual float GetDigOutScale() const = 0;
  /// False for what springs back at that point instead of coming out.
  virtual bool ComesOut() const { return true; }
  /// The gesture has ended with it still in the ground.
  virtual void PlantTapped() {}
  virtual void EnterPullOutState() = 0;
  virtual void ExitPullOutState() = 0;
  virtual void OnBasketDrop() = 0;

 private:
  void CheckForPulling();
  void Stretch(const Vec3& finger);
  void Carry(const Vec3& finger);
  void LetGo();
  std::optional<Vec3> GetMouseProjectionOnPlantPlane() const { return _plantPlane.Intersect(PointerRay()); }
  void MoveToSeparateLayer() { Owner().SetLayer(LayerMask::Named(LAYER_DIG_OUT)); }
  void MoveToDefaultLayer() { Owner().SetLayer(LayerMask::Named(LAYER_DEFAULT)); }
  void LookAtCamera(bool smooth);
  void DropPosAndScale();
  void SetAnimatorEnabled(bool enabled);
  void CallExitForState();
  void CallEnterForState();

  Ref<Animator> _motion;
  Plane _plantPlane;
  PullingState _pullState = PullingState::NO_PULL;
  Vec3 _baseOrientation;
  Vec2 _pressPoint;
};

}  // namespace plumopal
