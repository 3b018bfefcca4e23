#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "core/model/enums.h"

namespace plumopal {

class AchievementIconSelector;
class Animator;
class Button;
class Image;
class Sprite;
class Text;

/// One cup, with its plant on a medallion and a progress counter that opens below it.
class AchievementCup final : public Component {
 public:
  static constexpr float GREY_ALPHA = 0.5f;
  static constexpr float NORMAL_ALPHA = 1;
  static constexpr std::string_view ANIMATOR_KEY = "IsOpened";

  struct Setup {
    Ref<AchievementIconSelector> cupImage;
    Ref<Image> backgroungImage;
    Ref<Image> iconImage;
    Ref<Text> countText;
    /// Shown once the cup is won.
    Ref<Object> shine;
    Ref<Object> finger;
    Ref<Button> counterButton;
    Ref<Animator> animator;
  };

  explicit AchievementCup(const Setup& setup);

  void SetIcon(std::shared_ptr<const Sprite> icon);
  void SetCountText(std::string text);
  /// No type for a cup that is not won yet.
  void SetType(std::optional<EAchievType> type);
  /// A unique plant's icon is golden.
  void SetUnique(bool isUnique);
  /// In place of what a tap did before.
  void SetOnClick(std::function<void()> action);

  void ToggleVisibleCounter();
  void HideCounter();
  /// The finger comes `delay` seconds after the cup does.
  void ShowFinger(bool active, float delay);

 private:
  void OnEnable() override;
  void UpdateCupSprite();
  void AnimateFinger();

  Ref<AchievementIconSelector> _cupImage;
  Ref<Image> _backgroungImage;
  Ref<Image> _iconImage;
  Ref<Text> _countText;
  Ref<Object> _shine;
  Ref<Object> _finger;
  Ref<Button> _counterButton;
  Ref<Animator> _animator;
  Subscription _onClick;
  Subscription _fingerDelay;
  std::optional<EAchievType> _type;
  bool _unique = false;
  bool _isOpened = false;
};

}  // namespace plumopal
