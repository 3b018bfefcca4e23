/*
 * Keeps the tutorial's current step and the done marks of single needs in Prefs. NextState moves
 * one step on and stores it, and the constructor reads it back. The marks have keys of their own,
 * which moving on does not touch.
 */
#include "meta/tutorial/main_tutorial.h"

#include <fmt/core.h>

#include "engine/system/prefs.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr std::string_view kStateKey = "MainTutorial";

std::string StepKey(ENeedType need) { return fmt::format("tutor_{}", NameOf(need)); }

/// No room could advance a number that is no step, so it counts as finished.
EMainTutorial StateOf(int number) {
  const bool isStep = number >= 0 && number < static_cast<int>(EMainTutorial::DONE);
  return isStep ? static_cast<EMainTutorial>(number) : EMainTutorial::DONE;
}

}  // namespace

MainTutorial::MainTutorial() : _currentState(StateOf(Prefs().GetInt(kStateKey))) {}

void MainTutorial::NextState() {
  // StateOf holds the state at DONE, so a call after the end does not run past it.
  _currentState.Set(StateOf(static_cast<int>(_currentState.Value()) + 1));
  if (IsFinished()) NeedsManager::Instance().SetTimers();
  Save();
}

void MainTutorial::Save() const { Prefs().SetInt(kStateKey, static_cast<int>(_currentState.Value())); }

// The presence of the key is the mark; its value is not read.
bool MainTutorial::IsStepDone(ENeedType need) { return Prefs().HasKey(StepKey(need)); }

void MainTutorial::MarkStepDone(ENeedType need) { Prefs().SetInt(StepKey(need), 1); }

}  // namespace plumopal
