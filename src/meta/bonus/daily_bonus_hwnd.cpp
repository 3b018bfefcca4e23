/*
 * Offers the next rung of the daily bonus ladder, pays it on a tap and plays the window out. Show
 * works out the rung, draws the days and subscribes to the buttons; Claim and DelayedClose then
 * use the offer and subscriptions it left behind. Progress itself lives in the profile's Bonuses,
 * which DailyBonusLadder reads and updates.
 */
#include "meta/bonus/daily_bonus_hwnd.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "core/util/saturate.h"
#include "meta/bonus/daily_bonus_ladder.h"
#include "meta/bonus/daily_bonus_view.h"
#include "meta/tutorial/main_tutorial.h"
#include "meta/widgets/price_button.h"

namespace plumopal {
namespace {

constexpr std::string_view kShow = "Show";
constexpr std::string_view kClose = "Close";

/// The window pays twice what a rung says.
MCurrencyPrice PriceOf(const MDailyBonus& rung) { return {rung.currency, SaturatingAdd(rung.reward, rung.reward)}; }

const std::vector<MDailyBonus>& Rungs() { return GameModel::Data().DailyBonuses; }

}  // namespace

DailyBonusHWND::DailyBonusHWND(Setup setup)
    : _rewardIcon(setup.rewardIcon),
      _rewardAmount(setup.rewardAmount),
      _claimButton(setup.claimButton),
      _closeButton(setup.closeButton),
      _animator(setup.animator),
      _tomorrow(setup.tomorrow),
      _days(std::move(setup.days)) {}

void DailyBonusHWND::OnCreate() {
  Window::OnCreate();
  BecomeInstance();
}

void DailyBonusHWND::Show(bool manual) {
  // Nothing happens during the main tutorial or while the window is already up, so a repeated call
  // cannot replace the offer on screen.
  if (!GameManager::MainTutorial().IsFinished() || IsVisible()) return;
  const std::vector<std::string>& claims = GameManager::Profile().Bonuses;
  const std::optional<std::size_t> next = DailyBonusLadder::NextRung(Rungs().size(), claims);
  if (!next) return;

  _closeButton->Owner().SetActive(manual);
  const bool isClaimed = DailyBonusLadder::IsClaimed(claims, DailyBonusLadder::Today());
  _tomorrow->SetActive(isClaimed);
  _claimButton->Owner().SetActive(!isClaimed);

  // Kept in a member so that Claim pays exactly the amount shown. A rung with reward 50 is
  // offered, and paid, as 100.
  _offered = PriceOf(Rungs()[*next]);
  _rewardAmount->SetValue(std::to_string(_offered.Value));
  _rewardIcon->SetCurrency(_offered.Currency);
  DrawDays(*next);

  // Subscribed on every showing, because DelayedClose disposes of both.
  _closing = _closeButton->Clicked().Subscribe([this] { DelayedClose(); });
  _claiming = _claimButton->Clicked().Subscribe([this] { Claim(); });
  // A close asked for while the last showing was on its way out must not cut this one short.
  _animator->ResetTrigger(kClose);
  _animator->SetTrigger(kShow);
  Window::Show();
}

void DailyBonusHWND::DrawDays(std::size_t next) {
  // Cleared first, since the offered rung may lie beyond the day views; it then stays null and
  // Claim skips the tick.
  _offeredDay = nullptr;
  for (std::size_t rung = 0; rung < _days.size(); ++rung) {
    DailyBonusView& view = *_days[rung];
    view.Owner().SetActive(rung < Rungs().size());
    // A view without a rung is hidden above and must not go on to index the list of rungs.
    if (rung >= Rungs().size()) continue;
    using enum EDayViewState;
    view.SetDay(static_cast<int>(rung) + 1);
    // With next at 2 of five rungs, days 1 and 2 are claimed, day 3 is active, and days 4 and 5
    // are inactive.
    view.Set(PriceOf(Rungs()[rung]), rung < next ? CLAIMED : rung == next ? ACTIVE : INACTIVE);
    if (rung == next) _offeredDay = view;
  }
}

void DailyBonusHWND::Claim() {
  Profile& profile = GameManager::Profile();
  profile.AddCurrency(_offered);
  DelayedClose();
  // Ticked on its way out.
  if (_offeredDay) _offeredDay->Set(_offered, EDayViewState::CLAIMED);
  DailyBonusLadder::RecordClaim(Rungs().size(), profile.Bonuses, DailyBonusLadder::Today());
  // Raised last, so listeners find the currency paid and the claim recorded.
  OnClaimed.Raise(_offered);
}

void DailyBonusHWND::DelayedClose() {
  // Neither button acts again while the window is on its way out, so a second tap on the claim pays nothing.
  _claiming.Dispose();
  _closing.Dispose();
  _animator->SetTrigger(kClose);
}

}  // namespace plumopal
