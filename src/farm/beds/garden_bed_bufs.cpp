/*
 * Shows a bed's potions on a plate that slides in with the first and out after the last. Each call
 * compares the wanted potions with the bottles and changes only those that differ, while timers
 * match the bottles to the animation.
 */
#include "farm/beds/garden_bed_bufs.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/time/timers.h"

namespace plumopal {
namespace {

constexpr char SPIN_STATE[] = "spin";
constexpr char SHOW_TRIGGER[] = "Show";
constexpr char HIDE_TRIGGER[] = "Hide";

}  // namespace

void GardenBedBufs::SetPotionsVisible(bool grow, bool water, bool weed) {
  const bool any = grow || water || weed;
  const bool wasShown = std::exchange(_plateState, any);
  if (wasShown && !any) HidePlate();
  if (!wasShown && any) _tableAnimator->SetTrigger(SHOW_TRIGGER);
  // The bottles stay on the plate while it leaves. HideAllPotions then marks them unwanted, so a
  // potion given meanwhile appears at the next call.
  if (_hideInProcess) return;

  const std::array wanted{grow, water, weed};
  for (std::size_t i = 0; i < _bottles.size(); ++i) {
    if (wanted[i] == _bottles[i].isWanted) continue;
    if (wanted[i] && wasShown) _tableAnimator->Play(SPIN_STATE);
    SetWanted(_bottles[i], wanted[i]);
  }
}

void GardenBedBufs::HidePlate() {
  _tableAnimator->SetTrigger(HIDE_TRIGGER);
  _hideInProcess = true;
  CallAfter(*this, HIDE_OFFSET, [this] { HideAllPotions(); });
}

void GardenBedBufs::HideAllPotions() {
  for (Bottle& bottle : _bottles) SetWanted(bottle, false);
  _hideInProcess = false;
}

void GardenBedBufs::SetWanted(Bottle& bottle, bool isWanted) {
  bottle.isWanted = isWanted;
  if (isWanted) {
    bottle.arrival = CallAfter(SPIN_SHOW_OFFSET, [object = bottle.object] { object->SetActive(true); });
  } else {
    // Cancels an arrival still pending, which would otherwise show the bottle after it was taken
    // away.
    bottle.arrival.Dispose();
    bottle.object->SetActive(false);
  }
}

}  // namespace plumopal
