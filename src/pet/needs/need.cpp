/*
 * Holds a need's level between 0 and its maximum, starting from the saved level, the time away or
 * the tutorial's progress. Increases also grant experience and animate the display. The main needs
 * wrap both changes to keep their critical state up to date and to tell when a need is already
 * full.
 */
#include "pet/needs/need.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "meta/hud/main_ui.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/need_experience.h"
#include "pet/needs/need_prefs.h"

namespace plumopal {
namespace {

/// Where a need starts whose tutorial step is still to come.
constexpr float kUntaughtLevel = 20;

}  // namespace

ANeed::ANeed(const MNeed& model, bool needReset) : _model(model) { Level.Set(StartLevel(needReset)); }

float ANeed::StartLevel(bool needReset) const {
  if (GameManager::MainTutorial().IsFinished()) return needReset ? ResetValue() : NeedPrefs::SavedLevel(_model);
  // Washing and teeth have no tutorial step to wait for, so they start full until the tutorial is
  // finished.
  const bool hasStep = Type() != ENeedType::WASH && Type() != ENeedType::TEETH;
  return hasStep && !MainTutorial::IsStepDone(Type()) ? kUntaughtLevel : MaxLevel;
}

float ANeed::ResetValue() const {
  const TimeSpan away = NeedPrefs::TimeAway();
  // Takes one point for each span away, counting a begun span as whole. With a span of 60, 150
  // seconds away cost 3 points, so 50 becomes 47.
  const float steps = std::ceil(static_cast<float>(away.TotalSeconds()) / static_cast<float>(Span()));
  return std::max(NeedPrefs::SavedLevel(_model) - steps, 0.0f);
}

void ANeed::Reset() {
  if (GameManager::MainTutorial().IsFinished()) Level.Set(ResetValue());
}

bool ANeed::Increase(float value) {
  const float before = Level.Value();
  if (before >= MaxLevel) return false;
  Log::Info("Need before: {}", before);
  OnIncrease.Raise();

  // Read again because a listener of the event above may have changed the level.
  const float current = Level.Value();
  // Experience is earned only for what fits: 10 below the maximum, an increase of 25 counts as 10.
  const float added = current + value <= MaxLevel ? value : MaxLevel - current;
  Level.Set(std::min(current + value, MaxLevel));
  Log::Info("Need after: {}", Level.Value());
  MainUi* display = MainUi::TryInstance();
  // Plays only when the whole number changes: 41.2 to 41.9 stays still, 41.9 to 42.1 does not.
  if (display && static_cast<int>(before) != static_cast<int>(Level.Value())) display->PlayNeedAnimation(Type());
  GrantNeedExperience(Type(), added);
  return true;
}

bool ANeed::Decrease(float value) {
  Level.Set(std::max(Level.Value() - value, 0.0f));
  return Level.Value() > 0;
}

MainNeed::MainNeed(const MNeed& model, bool needReset) : ANeed(model, needReset) {
  // Runs inside each level change, before the critical state is worked out anew, and so passes on
  // the state known until then.
  _levelWatch = Level.Changed().Subscribe([this](float) { becomeCritical.Set(IsCritical.Value()); });
  UpdateCritical();
}

bool MainNeed::Increase(float value) {
  // Comes before the increase, so the event answers an attempt on a full need and not the increase
  // that fills it.
  CallOnFullEvent();
  const bool isAccepted = ANeed::Increase(value);
  UpdateCritical();
  return isAccepted;
}

bool MainNeed::Decrease(float value) {
  // The level cannot change again once it is 0, so `becomeCritical` has to learn of it with this change.
  if (Level.Value() - value <= 0) {
    IsCritical.Set(true);
    Level.Set(0);
    return false;
  }
  ANeed::Decrease(value);
  UpdateCritical();
  return true;
}

void MainNeed::CallOnFullEvent() {
  if (Level.Value() == MaxLevel) OnFull.Raise();
}

void MainNeed::UpdateCritical() {
  // Tiredness is critical only at 0, the others from the configured value down.
  const int limit = Type() == ENeedType::TIREDNESS ? 0 : GameModel::Data().CriticalValue;
  IsCritical.Set(Level.Value() <= static_cast<float>(limit));
}

}  // namespace plumopal
