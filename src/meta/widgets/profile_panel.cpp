#include "meta/widgets/profile_panel.h"

#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "core/state/profile.h"

namespace plumopal {
namespace {

int TestAmount(ECurrency currency) {
  return currency == ECurrency::NORMAL ? 1000 : currency == ECurrency::PREMIUM ? 100 : 50;
}

}  // namespace

void ProfilePanel::OnCreate() {
  GameManager::Check(*this, [this] {
    for (const Counter& counter : _counters) Follow(counter);
  });
}

void ProfilePanel::Follow(const Counter& counter) {
  const Observable<int>& balance = GameManager::Profile().Balance(counter.currency);
  balance.Subscribe(*this, [&counter](int value) { counter.text->SetValue(std::to_string(value)); });
  balance.Changed().Subscribe(*this, [&counter](int) {
    if (counter.iconAnimator) counter.iconAnimator->SetTrigger(AnimatorKeys::minigameUiIconBlink);
  });

  if (!counter.addButton) return;
  counter.addButton->Owner().SetActive(Application::Info().development);
  counter.addButton->Clicked().Subscribe(
      *this, [&counter] { GameManager::Profile().AddCurrency(TestAmount(counter.currency), counter.currency); });
}

}  // namespace plumopal
