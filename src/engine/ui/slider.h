#pragma once

#include <optional>

#include "engine/reactive/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

/// A bar that fills from the left: a slider that only the game can set.
///
/// Curves can drive "value".
class ProgressBar : public Component {
 public:
  struct Setup {
    Image::Setup track;
    Image::Setup fill;
    /// Between the track's edges and the fill.
    float fillMargin = 0;
    /// How high the track is drawn, across the middle of the element; 0 is the element's whole height. A slider can
    /// so take a finger over more than it shows.
    float thickness = 0;
    float min = 0;
    float max = 1;
    float value = 0;
  };

  explicit ProgressBar(Setup setup) : _setup(std::move(setup)) {}

  float Value() const { return _setup.value; }
  /// Clamped to the range.
  void SetValue(float value);
  void SetRange(float min, float max);
  /// Raised by every change, whether the player or the game made it.
  Event<float>& Changed() { return _changed; }

  std::optional<Property> FindProperty(std::string_view name) override;

 protected:
  void OnAttach() override;
  /// Shows the value, as 0..1 of the range.
  virtual void Show(float fraction);
  void SetFraction(float fraction) { SetValue(Lerp(_setup.min, _setup.max, fraction)); }
  Image& FillImage() const { return *_fill; }

 private:
  Setup _setup;
  Ref<Image> _fill;
  Event<float> _changed;
};

/// A bar that the player sets by pressing or dragging anywhere on it or its handle.
class Slider final : public ProgressBar, public PointerHandler {
 public:
  struct Setup {
    ProgressBar::Setup bar;
    Image::Setup handle;
    Vec2 handleSize{64, 64};
  };

  explicit Slider(Setup setup)
      : ProgressBar(std::move(setup.bar)), _handleLook(std::move(setup.handle)), _handleSize(setup.handleSize) {}

 private:
  void OnAttach() override;
  void Show(float fraction) override;
  void OnPointerDown(const Press& press) override { OnPointerDrag(press); }
  void OnPointerDrag(const Press& press) override;
  bool ClaimsPress(const Press&) const override { return true; }

  Image::Setup _handleLook;
  Vec2 _handleSize;
  Ref<Element> _handle;
};

}  // namespace plumopal
