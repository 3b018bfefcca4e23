#pragma once

#include <cstdint>

#include "engine/reactive/observable.h"
#include "core/model/enums.h"

namespace plumopal {

/// Make the pet happy, feed it, take it to the toilet, put it to bed. Saved by number.
enum class EMainTutorial : std::uint8_t { JOY, HUNGER, TOILET, TIREDNESS, DONE };

/// The step that a new player is at. It resumes where the preferences say.
class MainTutorial {
 public:
  MainTutorial();

  const Observable<EMainTutorial>& CurrentState() const { return _currentState; }
  bool IsFinished() const { return _currentState.Value() == EMainTutorial::DONE; }
  /// Advances and saves. With the last step the needs start to run down.
  void NextState();

  /// Whether the step that teaches this need has been completed once, and so has paid its experience.
  static bool IsStepDone(ENeedType need);
  static void MarkStepDone(ENeedType need);

 private:
  void Save() const;

  Observable<EMainTutorial> _currentState;
};

}  // namespace plumopal
