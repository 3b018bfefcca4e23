#pragma once

#include <string>

#include "engine/reactive/observable.h"
#include "core/model/pet_records.h"

namespace plumopal {

/// One of the pet's needs. Raise it through the `NeedsManager`, unless nothing may refuse the raise.
class ANeed {
 public:
  static constexpr float MaxLevel = 100;

  virtual ~ANeed() = default;

  const std::string& Id() const { return _model.Id; }
  const std::string& Name() const { return _model.Name; }
  ENeedType Type() const { return _model.Type; }
  /// Seconds per point lost.
  int Span() const { return _model.Span; }

  /// Also earns the player experience. False when the need was full already.
  virtual bool Increase(float value);
  /// False when that leaves it at 0.
  virtual bool Decrease(float value);
  bool Decrease() { return Decrease(1); }
  /// Goes to the saved level less a point for each span of the time away; not during the main tutorial.
  void Reset();

  /// From 0, not met at all, to 100.
  Observable<float> Level;
  /// Raised before the level changes, for every accepted increase, even one of 0.
  Event<> OnIncrease;

 protected:
  /// `model` must outlive the need. Without `needReset` it starts at its saved level, whatever the time away.
  ANeed(const MNeed& model, bool needReset);

  const MNeed& Model() const { return _model; }

 private:
  float StartLevel(bool needReset) const;
  float ResetValue() const;

  const MNeed& _model;
};

/// A need that can turn critical, and then holds back the less urgent ones.
class MainNeed final : public ANeed {
 public:
  explicit MainNeed(const MNeed& model, bool needReset = true);

  /// Lower is more urgent.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the model's reader refuses a main need without one.
  int Priority() const { return Model().Priority.value(); }

  bool Increase(float value) override;
  bool Decrease(float value) override;
  using ANeed::Decrease;

  /// Raises `OnFull` if the level is exactly 100.
  void CallOnFullEvent();
  void CallCriticalEvent() { OnCriticalValue.Raise(); }

  /// Worked out by each increase and decrease, but not when `Level` is set directly.
  Observable<bool> IsCritical;
  /// `IsCritical` as it was at the last change of the level.
  Observable<bool> becomeCritical;
  /// The pet is to show this need.
  Event<> OnCriticalValue;
  /// More was offered to a full need, or sleep has filled it.
  Event<> OnFull;

 private:
  void UpdateCritical();

  Subscription _levelWatch;
};

/// A need that never turns critical.
class SecondaryNeed final : public ANeed {
 public:
  explicit SecondaryNeed(const MNeed& model) : ANeed(model, true) {}
};

}  // namespace plumopal
