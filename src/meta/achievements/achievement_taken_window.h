#pragma once

#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace plumopal {

class AchievementIconSelector;
class Animator;
class Button;
class Image;
struct MAchiev;
class MWardrobeItem;
class Text;

/// Celebrates a new cup and then, tap by tap, the clothes that come with it. It shows while its object is active.
class AchievementTakenWindow final : public Component {
 public:
  struct Setup {
    Ref<Animator> animator;
    Ref<Image> achievementImage;
    Ref<AchievementIconSelector> achievTypeIcon;
    Ref<Image> wardrobeImage;
    Ref<Text> wardrobeName;
    Ref<Button> fullScreenTopButton;
  };

  explicit AchievementTakenWindow(const Setup& setup);

  void Show(const MAchiev& achievement);

  /// Raised once it is gone.
  Event<> onHide;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void NextStep();
  void ShowClothes(const MWardrobeItem& item);
  void Hide();
  /// It is on this object, and moves the pet's picture.
  Animator& PlumoImageAnimator() const;

  Ref<Animator> _animator;
  Ref<Image> _achievementImage;
  Ref<AchievementIconSelector> _achievTypeIcon;
  Ref<Image> _wardrobeImage;
  Ref<Text> _wardrobeName;
  Ref<Button> _fullScreenTopButton;
  /// Those still to be shown.
  std::vector<const MWardrobeItem*> _clothes;
  bool _wasClothes = false;
};

}  // namespace plumopal
