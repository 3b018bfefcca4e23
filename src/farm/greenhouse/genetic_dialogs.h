#pragma once

#include <memory>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

// The three dialogs of a crossing. Each is shown while its object is active.
namespace plumopal {

class Animator;
class Button;
class Image;
class Sprite;
class Text;
class TimerArrow;

/// The pictures of the two seeds that are crossed.
struct ParentSeeds {
  void Show(std::shared_ptr<const Sprite> first, std::shared_ptr<const Sprite> second) const;

  Ref<Image> firstSeedImage;
  Ref<Image> secondSeedImage;
};

/// Offers the crossing. Either answer hides it.
class GeneticStartDialogScript final : public Component {
 public:
  struct Setup {
    ParentSeeds parents;
    Ref<Text> countdownText;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
  };

  explicit GeneticStartDialogScript(const Setup& setup) : _view(setup) {}

  void Show(std::shared_ptr<const Sprite> first, std::shared_ptr<const Sprite> second, int seconds);
  bool IsShown() const { return Owner().IsActive(); }

  Event<> OnOk;
  Event<> OnCancel;

 private:
  void OnCreate() override;
  void Answer(Event<>& answer);

  Setup _view;
};

/// Counts the running crossing down, and lets the player give it up.
class GeneticInProcessDialogScript final : public Component {
 public:
  struct Setup {
    ParentSeeds parents;
    Ref<TimerArrow> timer;
    Ref<Text> countdownText;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<Button> fullScreenButton;
  };

  explicit GeneticInProcessDialogScript(const Setup& setup) : _view(setup) {}

  void Show();

 private:
  void OnCreate() override;
  void UpdateTime();
  void Hide();
  void Cancel();

  Setup _view;
  Subscription _updates;
};

/// Reveals what the crossing has given.
class GeneticFinishDialogScript final : public Component {
 public:
  struct Setup {
    ParentSeeds parents;
    Ref<Image> resultImage;
    Ref<Text> resultName;
    /// Has the triggers "Show" and "Hide".
    Ref<Animator> animator;
    /// Has the triggers "ShowEffect" and "HideEffect".
    Ref<Animator> effectsAnimator;
    Ref<Button> fullScreenButton;
  };

  explicit GeneticFinishDialogScript(const Setup& setup) : _view(setup) {}

  /// While the manager still holds the crossing.
  void Show(const std::string& resultSeedId);

 private:
  void OnCreate() override;
  void Hide();

  Setup _view;
  Subscription _hiding;
};

}  // namespace plumopal
