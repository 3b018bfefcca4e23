#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace plumopal {
namespace {

/// How much of its width and height a held button loses.
constexpr Vec2 kSquash{0.06f, 0.13f};
constexpr float kStiffness = 700;
constexpr float kDamping = 20;
/// The push that a press gives the spring, so that even the shortest tap is seen.
constexpr float kKick = 22;
/// The longest step, in seconds, at which the spring stays stable.
constexpr float kSpringStep = 1.0f / 120;
constexpr float kAtRest = 0.01f;

}  // namespace

void Button::OnAttach() { _box = &Element::Of(Owner()); }

void Button::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  _box->SetGreyed(!isInteractable);
}

void Button::OnPointerDown(const Press&) {
  _isHeld = _isInteractable && _squashes;
  if (_isHeld) _speed = kKick;
}

void Button::OnPointerDrag(const Press& press) { _isHeld = press.isOver && _isInteractable && _squashes; }

void Button::OnPointerExit(const Press&) { _isHeld = false; }

void Button::OnPointerUp(const Press&) { _isHeld = false; }

void Button::OnPointerClick(const Press&) {
  if (_isInteractable) {
    _clicked.Raise();
  } else {
    _refused.Raise();
  }
}

void Button::OnFrame() {
  if (!_isHeld && _depth == 0 && _speed == 0) return;
  const float goal = _isHeld ? 1 : 0;
  for (float left = Time::Delta(Time::Base::Real); left > 0; left -= kSpringStep) {
    const float step = std::min(left, kSpringStep);
    _speed += ((goal - _depth) * kStiffness - _speed * kDamping) * step;
    _depth += _speed * step;
  }
  if (!_isHeld && std::abs(_depth) < kAtRest && std::abs(_speed) < kAtRest * kDamping) _depth = _speed = 0;
  _box->SetSquash(1.0f - kSquash * _depth);
}

void Button::OnDisable() {
  _isHeld = false;
  _depth = _speed = 0;
  _box->SetSquash(Vec2(1));
}

}  // namespace plumopal
