#pragma once

#include "platform/date_time.h"
#include "core/model/pet_records.h"

/// What the needs keep in the preferences while the player is away.
namespace plumopal::NeedPrefs {

/// From 0 to 100; the need's default when none is saved.
float SavedLevel(const MNeed& need);
void SaveLevel(ENeedType type, float level);

void SaveTimeOfLeaving();
/// Zero when no time of leaving can be read, and when the device's clock has been set back since (summer time's end, a
/// clock put right by hand): a clock that goes back costs the pet nothing.
TimeSpan TimeAway();

bool IsAsleep();
void SaveAsleep(bool isAsleep);

}  // namespace plumopal::NeedPrefs
