#pragma once

#include "engine/reactive/observable.h"
#include "farm/plants/base_plant.h"

namespace plumopal {

/// One weed, to be pulled out and thrown into the basket.
class Weed final : public BasePlant {
 public:
  static constexpr float DIG_OUT_SCALE = 2;

  struct Setup {
    /// Has the state "bounce".
    Ref<Animator> motion;
    /// Of the weeds under the finger, the one with the lowest is taken.
    int pullLayer = 0;
  };

  explicit Weed(const Setup& setup) : BasePlant(setup.motion), _pullLayer(setup.pullLayer) {}

  bool HasWeed() const { return Owner().IsActive(); }
  /// Also takes it out of the player's hand.
  void SetVisible(bool isVisible);

  void OnPointerDown(const Press& press) override;

  Observable<bool> weedIsPulledOut;
  /// It has landed in the basket.
  Event<> weedDiggedOut;

 private:
  void OnCreate() override;

  float GetHeight() const override;
  float GetDigOutScale() const override { return DIG_OUT_SCALE; }
  void EnterPullOutState() override { weedIsPulledOut.Set(true); }
  void ExitPullOutState() override { weedIsPulledOut.Set(false); }
  void OnBasketDrop() override;

  int _pullLayer;
};

}  // namespace plumopal
