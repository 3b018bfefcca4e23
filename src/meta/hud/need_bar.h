#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "core/model/enums.h"

namespace plumopal {

class Animator;
class Button;
class Image;
class MainNeed;
class Text;

/// One need's gauge on the heads-up display, which is also the button to that need's room.
class NeedBar final : public Component {
 public:
  struct Setup {
    ENeedType need;
    Ref<plumopal::Button> button;
    Ref<Image> fill;
    /// The top of the liquid in the round glass that `fill` is.
    Ref<Image> surface;
    Ref<Animator> animator;
    /// Plays its animation each time its object is activated.
    Ref<Text> popUp;
    /// Asks for the tap that takes the tutorial to this need's room.
    Ref<Object> hint;
  };

  explicit NeedBar(const Setup& setup);

  ENeedType Type() const { return _need; }
  plumopal::Button& Button() const { return *_button; }

  /// Follows the need from now on. Toilet and hunger show their falls only, and their rises through `StartRising`.
  void Initialize();
  /// Shows the level as it is, and ends any rise.
  void Refresh();
  /// Fills up to the level, or to the brim, by `pace` / (the points to rise by) of the way each second.
  void StartRising(float pace, bool toTheBrim);
  void ShowPercentage();
  /// Pulses while the need is critical and the pet is not in its room.
  void OnCriticalChanged();
  void SetHinted(bool isHinted) { _hint->SetActive(isHinted && !IsInItsRoom()); }

 private:
  struct Rise {
    float from = 0;
    bool toTheBrim = false;
    float speed = 0;
    float progress = 0;
  };

  void OnFrame() override;
  MainNeed& Need() const;
  bool IsInItsRoom() const;
  float Goal(bool toTheBrim) const;
  void Show(float level);

  ENeedType _need;
  Ref<plumopal::Button> _button;
  Ref<Image> _fill;
  Ref<Image> _surface;
  Ref<Animator> _animator;
  Ref<Text> _popUp;
  Ref<Object> _hint;
  std::optional<Rise> _rise;
};

}  // namespace plumopal
