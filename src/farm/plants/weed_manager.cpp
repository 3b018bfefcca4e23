/*
 * Turns a bed's state into visible weeds, and merges the signals of the three weeds into two of
 * its own. `UpdateState` is the way in for the bed. Whether there is a weed is read from the weeds
 * themselves, so no separate flag has to be kept in step with what is shown.
 */
#include "farm/plants/weed_manager.h"

#include <algorithm>

#include "engine/base/random.h"
#include "farm/garden.h"
#include "farm/plants/weed.h"
#include "farm/tutorial/farm_tutorial.h"

namespace plumopal {

void WeedManager::OnCreate() {
  for (const Ref<Weed>& weed : _weeds) {
    weed->weedIsPulledOut.Subscribe(*this, [this](bool) { UpdateSomePulledOutVariable(); });
    weed->weedDiggedOut.Subscribe(*this, [this] {
      if (!SomewhereHasWeed()) allWeedDigOut.Raise();
    });
  }
}

void WeedManager::UpdateState(bool hasWeed, bool hasPlant, bool plantGrowUp) {
  if (SomewhereHasWeed()) {
    // Weeds on show stay while an unripe plant grows, whatever `hasWeed` says. Hiding them here
    // does not raise `allWeedDigOut`, which follows only from a weed landing in the basket.
    if (!hasPlant || plantGrowUp) HideAllWeed();
  } else if (hasWeed) {
    ShowSomeWeed();
    FarmTutorial::TutorialWeedAppear();
  }
}

bool WeedManager::SomewhereHasWeed() const {
  return std::ranges::any_of(_weeds, [](const Ref<Weed>& weed) { return weed->HasWeed(); });
}

void WeedManager::ShowSomeWeed() {
  const auto& [left, center, right] = _weeds;
  // The upper bound is exclusive, which gives 1 to 3. One weed stands left or centre, two are that
  // one and the right, and three fill all places.
  const int count = Random::Shared().Range(1, 4);
  const bool prefersLeft = Random::Shared().Range(0, 2) == 0;
  left->SetVisible(count == 3 || prefersLeft);
  center->SetVisible(count == 3 || !prefersLeft);
  right->SetVisible(count >= 2);
  Garden::PlayWeedSound();
}

void WeedManager::HideAllWeed() {
  for (const Ref<Weed>& weed : _weeds) weed->SetVisible(false);
}

void WeedManager::UpdateSomePulledOutVariable() {
  someWeedPulledOut.Set(
      std::ranges::any_of(_weeds, [](const Ref<Weed>& weed) { return weed->weedIsPulledOut.Value(); }));
}

}  // namespace plumopal
