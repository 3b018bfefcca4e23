#pragma once

#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class Button;
class Image;
class Text;
struct MFoodItem;

/// One food on a shelf of the fridge, with how many the player owns or else its price and its lock.
/// Its object stays inactive until it is given a food.
class FridgeFoodItem final : public Component {
 public:
  struct Setup {
    Ref<Image> image;
    Ref<Button> imageButton;
    /// The price tag, which carries `icon` and `label`.
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> label;
    /// The badge of an owned food, which carries `count`.
    Ref<Object> free;
    Ref<Text> count;
    /// Carries `level`.
    Ref<Object> lock;
    Ref<Text> level;
  };

  explicit FridgeFoodItem(const Setup& setup);

  /// Once. `model` is a record of the configuration.
  void Set(const MFoodItem& model);

  Event<MFoodItem> OnClick;

 private:
  void DoClick();
  void OnRemove(const std::string& id);
  void OnLevelUp(int lvl);
  void ShowStock();
  int OwnedCount() const;

  Ref<Image> _image;
  Ref<Button> _imageButton;
  Ref<Button> _button;
  Ref<Image> _icon;
  Ref<Text> _label;
  Ref<Object> _free;
  Ref<Text> _count;
  Ref<Object> _lock;
  Ref<Text> _level;

  const MFoodItem* _model = nullptr;
};

}  // namespace plumopal
