#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class Button;
class Text;
class TimerArrow;

/// What floats over a bed: the button that plants it, or its lock, or its plant's timer and wants.
class GardenBedUiButtons final : public Component {
 public:
  struct Setup {
    /// It stays over this place in the scene.
    Ref<Object> bed;
    Ref<Button> addButton;
    /// Has the state "Bounce".
    Ref<Animator> addAnimator;
    Ref<Object> lockIcon;
    Ref<Text> lockText;
    /// Holds the timer and what follows it here, but for `growUpImg`.
    Ref<Object> timeInfoObject;
    Ref<TimerArrow> timer;
    Ref<Object> timerArrow;
    Ref<Object> redBack;
    Ref<Object> leafImg;
    Ref<Object> waterImg;
    Ref<Object> growUpImg;
  };

  explicit GardenBedUiButtons(const Setup& setup) : _view(setup) {}

  Button& AddButton() const { return *_view.addButton; }
  void SetLockWithLevel(int level);
  void Unlock();
  bool IsLocked() const { return _locked; }
  /// The button shows on an empty bed that is not locked.
  void SetAddButtonVisible(bool hasPlant);
  void PlayBounceOnAddButton();
  void UpdateState(bool hasPlant, float growPercent, bool isGrowUp, bool isDry, bool hasWeed);
  /// Lifts it clear of the greenhouse's pots.
  void PlaceAtGreenhouse();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetLocked(bool locked);

  Setup _view;
  bool _locked = false;
  bool _hasPlant = false;
  /// In canvas units.
  float _lift = 0;
};

}  // namespace plumopal
