/*
 * Writes each counter's balance less the money in flight, polling it rather than listening for
 * changes. Nothing is shown until `GameManager::Check` calls back, since the numbers come from the
 * profile. `_shown` runs parallel to `_counters` and holds the last number written, so a frame
 * without a change touches no text.
 */
#include "meta/widgets/profile_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/widgets/money_in_flight.h"

namespace plumopal {
namespace {

int TestAmount(ECurrency currency) {
  return currency == ECurrency::NORMAL ? 1000 : currency == ECurrency::PREMIUM ? 100 : 50;
}

}  // namespace

void ProfilePanel::OnCreate() {
  // Sized ahead of the check, whose callback indexes it through `ShowBalances`.
  _shown.assign(_counters.size(), std::nullopt);
  GameManager::Check(*this, [this] {
    _isLoaded = true;
    for (const Counter& counter : _counters) OfferTestMoney(counter);
    ShowBalances();
  });
}

void ProfilePanel::ShowBalances() {
  if (!_isLoaded) return;
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    const Counter& counter = _counters[i];
    const int balance = GameManager::Profile().Balance(counter.currency).Value();
    // Spent while it was still flying, it shows as gone rather than below nothing.
    const int shown = std::max(balance - MoneyInFlight::Of(counter.currency), 0);
    if (_shown[i] == shown) continue;
    // The first number comes without a blink, as an empty `_shown[i]` means that nothing was shown
    // before.
    if (_shown[i] && counter.iconAnimator) counter.iconAnimator->SetTrigger(AnimatorKeys::minigameUiIconBlink);
    _shown[i] = shown;
    counter.text->SetValue(std::to_string(shown));
  }
}

void ProfilePanel::OfferTestMoney(const Counter& counter) {
  if (!counter.addButton) return;
  counter.addButton->Owner().SetActive(Application::Info().development);
  // Capturing by reference works because `_counters` is filled in the constructor and not resized
  // afterwards.
  counter.addButton->Clicked().Subscribe(
      *this, [&counter] { GameManager::Profile().AddCurrency(TestAmount(counter.currency), counter.currency); });
}

}  // namespace plumopal
