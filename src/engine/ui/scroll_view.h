#pragma once

#include <optional>

#include "engine/ui/element.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

/// A window onto a longer element, which the player drags, flicks or wheels along one axis. It runs in real time.
class ScrollView final : public Component, public PointerHandler {
 public:
  explicit ScrollView(Axis axis) : _axis(axis) {}

  /// What scrolls: a child as broad as the view, which starts at the view's top or left edge.
  Object& Content() const { return _content->Owner(); }

  /// How far it has scrolled from the start, in canvas units. Outside the range while an end is stretched.
  float Distance() const { return _distance; }
  /// How far it can scroll, as of the last layout.
  float Range() const;
  /// Jumps there, or to the nearer end, and stops.
  void ScrollTo(float distance);

 private:
  void OnAttach() override;
  void OnFrame() override;
  void OnDisable() override;
  bool ClaimsPress(const Press& press) const override;
  void OnPointerDown(const Press& press) override;
  void OnPointerDrag(const Press& press) override;
  void OnPointerUp(const Press& press) override;
  bool OnWheel(float notches) override;

  void Coast(float seconds);
  void Show();
  float Overshoot(float distance) const;
  /// The pointer's place along the axis, growing the way that scrolls onwards.
  float Reach(Vec2 screenPoint) const;
  int Lengthwise() const { return static_cast<int>(_axis); }

  Axis _axis;
  Element* _view = nullptr;
  Ref<Element> _content;
  float _distance = 0;
  float _lastDistance = 0;
  /// In canvas units a second.
  float _speed = 0;
  /// While held: the distance less the pointer's reach when it took hold.
  std::optional<float> _grip;
};

}  // namespace plumopal
