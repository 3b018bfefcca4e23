/*
 * The two controls keep a value inside a range and show it as a fraction from 0 to 1 of the fill
 * image. A change from the game, a curve or a finger goes through SetValue, which clamps, shows
 * and only then raises the event. The slider hangs its handle on the fill image and overrides
 * Show, so both move together.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <utility>

#include "engine/ui/hit_test.h"
#include "engine/ui/widgets.h"

namespace plumopal {

void ProgressBar::OnAttach() {
  Object* track = &Owner();
  if (_setup.thickness > 0) {
    const Placement across{.anchors = {{0, 0.5f}, {1, 0.5f}}, .size = {0, _setup.thickness}};
    track = &AddImage(Owner(), "track", across, _setup.track).Owner();
  } else {
    Owner().Add<Image>(_setup.track);
  }
  _setup.fill.fillMethod = FillMethod::Rightwards;
  _fill = AddImage(*track, "fill", Stretch(_setup.fillMargin), _setup.fill);
  SetRange(_setup.min, _setup.max);
}

void ProgressBar::SetValue(float value) {
  value = std::clamp(value, _setup.min, _setup.max);
  const bool hasChanged = std::exchange(_setup.value, value) != value;
  // In a range of 10 to 30, a value of 15 shows as 0.25. A range without length shows an empty bar
  // instead of dividing by zero.
  Show(_setup.max > _setup.min ? (value - _setup.min) / (_setup.max - _setup.min) : 0);
  if (hasChanged) _changed.Raise(value);
}

void ProgressBar::SetRange(float min, float max) {
  _setup.min = min;
  // std::clamp needs its bounds in order, so a maximum below the minimum is raised to it. Clamping
  // the old value anew can raise the event: 8 becomes 5 when the range shrinks to 0..5.
  _setup.max = std::max(min, max);
  SetValue(_setup.value);
}

void ProgressBar::Show(float fraction) { _fill->SetFill(fraction); }

std::optional<Property> ProgressBar::FindProperty(std::string_view name) {
  if (name != "value") return std::nullopt;
  return Property{[this] { return Value(); }, [this](float value) { SetValue(value); }};
}

void Slider::OnAttach() {
  ProgressBar::OnAttach();
  _handle = AddImage(FillImage(), "handle", Sized(_handleSize), _handleLook).Box();
  // The base class has already called Show while there was no handle, which the check there lets
  // pass; this call puts the new handle in its place.
  Show(FillImage().Fill());
}

void Slider::Show(float fraction) {
  ProgressBar::Show(fraction);
  const Vec2 place(fraction, 0.5f);
  if (_handle) _handle->SetPlacement({.anchors = {place, place}, .size = _handleSize});
}

void Slider::OnPointerDrag(const Press& press) {
  const Element& span = FillImage().Box();
  const std::optional<Vec2> point = LocalPointAt(span, press.position);
  // Measured along the fill's own box, so the margin doesn't count: 50 units into a box of 200
  // gives 0.25. A finger past either end gets the nearest value, as SetValue clamps.
  if (point && span.Size().x > 0) SetFraction((point->x - span.LocalRect().min.x) / span.Size().x);
}

}  // namespace plumopal
