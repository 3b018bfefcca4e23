#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widgets.h"

namespace plumopal {
namespace {

// Lengths are canvas units, and rates are per second.

/// How far a finger may slip on a button in the list and still tap it.
constexpr float kDragSlop = 14;
/// Above this speed a touch only stops the list.
constexpr float kCatchSpeed = 200;
constexpr float kStopSpeed = 5;
constexpr float kFriction = 3.5f;
/// How quickly the speed of a flick forgets the earlier part of the drag.
constexpr float kSpeedResponse = 25;
/// The farthest that an end can be pulled out.
constexpr float kMaxStretch = 160;
constexpr float kEndFriction = 30;
constexpr float kEndReturn = 12;
constexpr float kSettled = 0.25f;
constexpr float kWheelStep = 120;

/// The more an end is pulled, the less it gives.
float Stretched(float pull) { return pull * kMaxStretch / (kMaxStretch + std::abs(pull)); }

float PullFor(float stretch) { return stretch * kMaxStretch / std::max(kMaxStretch - std::abs(stretch), 1.0f); }

}  // namespace

void ScrollView::OnAttach() {
  _view = &Element::Of(Owner());
  _view->SetClips(true);
  _content = AddPanel(Owner(), "content", Along(_axis == Axis::Vertical ? Anchor::Top : Anchor::Left, 0));
}

float ScrollView::Range() const { return std::max((_content->Size() - _view->Size())[Lengthwise()], 0.0f); }

void ScrollView::ScrollTo(float distance) {
  _view->LayOut();
  _distance = std::clamp(distance, 0.0f, Range());
  _speed = 0;
  Show();
}

void ScrollView::OnFrame() {
  const float seconds = Time::Delta(Time::Base::Real);
  if (!_grip) {
    Coast(seconds);
  } else if (seconds > 0) {
    _speed = Lerp(_speed, (_distance - _lastDistance) / seconds, seconds * kSpeedResponse);
  }
  Show();
}

void ScrollView::OnDisable() {
  _grip.reset();
  _speed = 0;
}

bool ScrollView::ClaimsPress(const Press& press) const {
  if (Range() == 0) return false;
  const float travel = std::abs((press.position - press.start)[Lengthwise()]);
  return std::abs(_speed) > kCatchSpeed || travel > kDragSlop * OverlayCanvas::PixelsPerUnit();
}

void ScrollView::OnPointerDown(const Press& press) {
  const float stretch = Overshoot(_distance);
  _grip = _distance - stretch + PullFor(stretch) - Reach(press.position);
  _speed = 0;
}

void ScrollView::OnPointerDrag(const Press& press) {
  if (!_grip) return;
  const float wanted = *_grip + Reach(press.position);
  const float pull = Overshoot(wanted);
  _distance = wanted - pull + Stretched(pull);
}

void ScrollView::OnPointerUp(const Press&) { _grip.reset(); }

bool ScrollView::OnWheel(float notches) {
  if (Range() == 0) return false;
  // Friction lets a speed carry the list that speed / kFriction further.
  const float goal = std::clamp(_distance + _speed / kFriction - notches * kWheelStep, 0.0f, Range());
  _speed = (goal - _distance) * kFriction;
  return true;
}

void ScrollView::Coast(float seconds) {
  const float stretch = Overshoot(_distance);
  const float friction = stretch == 0 ? kFriction : kEndFriction;
  const float kept = std::exp(-friction * seconds);
  _distance += _speed * (1 - kept) / friction;
  _speed = std::abs(_speed) < kStopSpeed ? 0 : _speed * kept;
  if (_speed == 0 && std::abs(stretch) < kSettled) {
    _distance = std::clamp(_distance, 0.0f, Range());
  } else {
    _distance -= stretch * (1 - std::exp(-kEndReturn * seconds));
  }
}

void ScrollView::Show() {
  _lastDistance = _distance;
  _content->SetOffset(_axis == Axis::Vertical ? Vec2(0, _distance) : Vec2(-_distance, 0));
}

float ScrollView::Overshoot(float distance) const { return distance - std::clamp(distance, 0.0f, Range()); }

float ScrollView::Reach(Vec2 screenPoint) const {
  const Vec2 point = LocalPointAt(*_view, screenPoint).value_or(Vec2());
  return _axis == Axis::Vertical ? point.y : -point.x;
}

}  // namespace plumopal
