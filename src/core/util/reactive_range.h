#pragma once

#include <algorithm>
#include <functional>

#include "engine/reactive/observable.h"

namespace plumopal {

/// An observable number that stays between two bounds. Only the start value may lie outside them.
class ReactiveRange {
 public:
  ReactiveRange(float min, float max, float startValue) : _minValue(min), _maxValue(max), _reactiveRange(startValue) {}

  float Value() const { return _reactiveRange.Value(); }
  float Min() const { return _minValue; }
  float Max() const { return _maxValue; }
  bool IsMinValue() const { return Value() == _minValue; }
  bool IsMaxValue() const { return Value() == _maxValue; }

  void SetValue(float newValue) { _reactiveRange.Set(std::clamp(newValue, _minValue, _maxValue)); }
  void Increase(float increaseValue) { SetValue(Value() + increaseValue); }
  void SetValueToMin() { SetValue(_minValue); }
  void SetValueToMax() { SetValue(_maxValue); }

  const Observable<float>& RxValue() const { return _reactiveRange; }
  /// These call the listener whenever the value arrives at the bound, and at once if it is there already.
  void RxMinValue(Lifetime& owner, std::function<void()> listener) const { Watch(_minValue, owner, listener); }
  void RxMaxValue(Lifetime& owner, std::function<void()> listener) const { Watch(_maxValue, owner, listener); }

 private:
  void Watch(float bound, Lifetime& owner, const std::function<void()>& listener) const {
    _reactiveRange.Subscribe(owner, [bound, listener](float value) {
      if (value == bound) listener();
    });
  }

  float _minValue;
  float _maxValue;
  Observable<float> _reactiveRange;
};

}  // namespace plumopal
