#pragma once

#include "engine/reactive/ready_gate.h"
#include "pet/needs/needs_manager.h"

// Only for the files of the `NeedsManager`.
namespace plumopal {

/// What tiredness loses in a second awake: three points an hour.
inline constexpr float kTirednessPerSecond = 0.00083333335f;

struct NeedsManager::Shared {
  ReadyGate gate;
  Observable<bool> isSad;
  Event<MainNeed> criticalChanged;
  Event<> notifyOnFarm;
  bool canSleep = false;
};

}  // namespace plumopal
