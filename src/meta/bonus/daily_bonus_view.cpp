/*
 * Draws one cell of the bonus row by writing a reward and one of three states into its widgets.
 * Set writes each state-dependent property for every state, so a cell can be redrawn without a
 * reset.
 */
#include "meta/bonus/daily_bonus_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/widgets/price_button.h"

namespace plumopal {
namespace {

/// The next rung stands out from its row.
constexpr float kActiveScale = 1.2f;

}  // namespace

void DailyBonusView::SetDay(int day) { _parts.dayNumber->SetValue(std::to_string(day)); }

void DailyBonusView::Set(MCurrencyPrice reward, EDayViewState state) {
  using enum EDayViewState;
  _parts.rewardAmountText->SetValue(std::to_string(reward.Value));
  _parts.currencyIcon->SetCurrency(reward.Currency);
  Owner().SetLocalScale(Vec3(state == ACTIVE ? kActiveScale : 1));
  // A taken rung alone gets the inactive background, while a rung to come alone gets the inactive
  // circle and number.
  _parts.bgImage->SetTint(state == CLAIMED ? _parts.inactiveBG : _parts.activeBG);
  _parts.circleImage->SetSprite(state == INACTIVE ? _parts.inactiveCircle : _parts.activeCircle);
  _parts.glow->SetActive(state == ACTIVE);
  _parts.tick->SetActive(state == CLAIMED);
  _parts.dayNumber->SetTint(state == INACTIVE ? _parts.inactiveText : _parts.activeText);
}

}  // namespace plumopal
