#pragma once

#include <string>

#include "engine/reactive/observable.h"
#include "core/model/enums.h"
#include "farm/plants/base_plant.h"

namespace plumopal {

class BoxCollider;
class FarmGardenBed;
class MPlantItem;

/// The plant that is shown in a bed, which is its parent. Only on the farm does it answer the finger.
class Plant final : public BasePlant {
 public:
  enum class EGrowingState { GROWING1, GROWING2, GROWD_UP };

  static constexpr char GLOW_EFFECT_NAME[] = "emission";

  struct Setup {
    /// Has a state for each look: see `GetAnimatorStateName`.
    Ref<Animator> stages;
    /// Has the states "bounce" and "emission".
    Ref<Animator> motion;
  };

  explicit Plant(const Setup& setup) : BasePlant(setup.motion), _stages(setup.stages) {}

  static EGrowingState GetGrowingStateForValue(float growPercent);
  static std::string_view GetAnimatorStateName(EGrowingState state, bool isDry);

  void SetPlantParameters(const MPlantItem& record);
  void UpdateState(float growPercent, bool isDry);
  /// While weeds stand around it, a press goes past it to them.
  void SetTouchable(bool isTouchable);

  EPlantCategory Category() const;
  /// In seconds.
  int GrowTime() const;
  bool IsGrowUp() const { return plantState.Value() == EGrowingState::GROWD_UP; }

  void OnPointerDown(const Press& press) override;
  void OnPointerClick(const Press& press) override;

  std::string PlantId;
  Observable<EGrowingState> plantState;
  Observable<bool> plantIsPulledOut;
  Event<> tap;

 private:
  void OnCreate() override;
  void UpdateCollider();
  void PlayGlow() { PlayMotion(GLOW_EFFECT_NAME); }
  FarmGardenBed* GetFarmGardenBed() const;

  float GetHeight() const override;
  float GetDigOutScale() const override;
  bool ComesOut() const override { return !IsGrowUp(); }
  void PlantTapped() override { tap.Raise(); }
  void EnterPullOutState() override { plantIsPulledOut.Set(true); }
  void ExitPullOutState() override { plantIsPulledOut.Set(false); }
  void OnBasketDrop() override;

  Ref<Animator> _stages;
  Ref<BoxCollider> _collider;
  bool _canDigOut = true;
};

}  // namespace plumopal
