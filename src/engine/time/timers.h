#pragma once

#include <functional>

#include "engine/reactive/subscription.h"

// Delayed and repeating calls in game time. Each comes in two forms: one lasts until its owner ends, the other
// until its result is disposed. For anything more, such as real time, write a routine.
namespace plumopal {

/// Calls once, in the first later frame by which `delay` seconds have passed.
void CallAfter(Lifetime& owner, float delay, std::function<void()> call);
Subscription CallAfter(float delay, std::function<void()> call);

/// Calls after `delay` seconds, and again each time `period` seconds have passed since the last call.
void CallRepeating(Lifetime& owner, float delay, float period, std::function<void()> call);
Subscription CallRepeating(float delay, float period, std::function<void()> call);

}  // namespace plumopal
