#pragma once

#include "platform/date_time.h"

namespace plumopal {

/// When a room change brings an advertisement: after enough changes or enough minutes since the last one.
class TransitionAdPacing {
 public:
  void CountTransition() { ++_currentTransition; }
  bool IsDue() const;
  /// An advertisement of any placement starts the count and the wait afresh.
  void Restart();

 private:
  int _currentTransition = 0;
  DateTime _lastTransitionTime;
};

/// At most five dream cartoons in the 24 hours from the first.
namespace SleepAdLimit {

/// Also forgets a full count whose day is over.
bool Allows();

}  // namespace SleepAdLimit
}  // namespace plumopal
