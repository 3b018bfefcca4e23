/*
 * Builds the window that shows what a wheel spin has won, and sends the winnings to the wallet.
 * AddPrizeWindow lays out one cell per currency and gives them to FortuneWheelRewardWindowHandler.
 * When the handler raises OnShow, the values it holds at that moment decide which currencies fly,
 * each through FlyToWallet.
 */
#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "core/ui/localized_text.h"
#include "meta/wheel/fortune_wheel_reward_window_handler.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/flight.h"
#include "scenes/kit/window_frame.h"
#include "scenes/wheel/fortune_wheel.h"

namespace plumopal {
namespace {

// Caps the pictures in flight, not the sum: 50 coins fly as 10 pictures, 5 tickets as 5, and the
// full amount is still passed along.
constexpr int kMostFlying = 10;

struct PrizeCell {
  Object& cell;
  Text& value;
};

/// The currency's picture with its amount below.
PrizeCell AddPrizeCell(LayoutGroup& row, const std::string& name, const std::string& picture) {
  // The height is the 160 of the picture plus the 60 of the amount, so the two meet without
  // overlapping.
  Element& cell = AddPanel(row, name, Sized({160, 220}));
  Image& icon = AddImage(cell, "icon", At(Anchor::Top, {}, {160, 160}), Icon(picture));
  AnimateUi(icon, "reward");
  Text& value = AddText(cell, name + "Value", At(Anchor::Bottom, {}, {160, 60}), TitleText("", 52));
  return {cell.Owner(), value};
}

/// The prize swoops into its counter, when one is shown.
void FlyToWallet(UiParent air, const Observable<int>& amount, ECurrency currency, const char* picture, Object& wallet,
                 const char* counter) {
  // OnShow tries all three currencies, so those that were not won arrive here as zero and must
  // drop out.
  if (amount.Value() <= 0) return;
  // A wallet may lack this counter or have it hidden; then nothing flies, and the prize window
  // itself is unaffected.
  Object* goal = wallet.TryFind(counter);
  if (!goal || !Element::Of(*goal).IsShown()) return;
  SendMoneyFlying(air, Resources::Load<Sprite>(picture), {currency, amount.Value()},
                  std::min(amount.Value(), kMostFlying), 72, *goal);
}

}  // namespace

FortuneWheelRewardWindowHandler& AddPrizeWindow(Object& window, Object& wallet) {
  Object& root = window.AddChild("rewardWindowHandler");
  const auto [canvas, panel] = AddWindowFrame(root, {540, 440}, SortOrder::kMessages);
  // The wheel's own shade is behind it already.
  canvas.Owner().Find("shade").Get<Image>()->SetTint(Palette::kShade.WithAlpha(0.25f));
  AddRays(panel, Sized({540, 540}));
  AddText<MultiLangText>(AddRibbon(panel, 420), "text", Stretch(), {"wheel_you_win", TitleText("", 38)});
  // Wide enough for all three cells at once: 3 x 160 plus two gaps of 8 is 496.
  LayoutGroup& row = AddRow(panel, "prizes", At(Anchor::Center, {0, 14}, {500, 220}), {.spacing = 8});
  const PrizeCell coin = AddPrizeCell(row, "rewardCoin", "Ui/Rewards/COIN");
  const PrizeCell crystal = AddPrizeCell(row, "rewardCrystal", "Ui/Rewards/CRYSTAL");
  const PrizeCell ticket = AddPrizeCell(row, "rewardTicket", "Ui/Rewards/TICKET");

  FortuneWheelRewardWindowHandler& prize = root.Add<FortuneWheelRewardWindowHandler>({
      .window = canvas.Owner(),
      .button = AddRoundButton(panel, "button", At(Anchor::Bottom, {0, -40}, {108, 108}), Hue::Lime, "Ui/check"),
      .rewardCrystal = crystal.cell,
      .rewardCoin = coin.cell,
      .rewardTicket = ticket.cell,
      .rewardValueCrystal = crystal.value,
      .rewardValueCoin = coin.value,
      .rewardValueTicket = ticket.value,
      .audioSource = SoundManager::AddEffectSource(root),
      .rewardSound = Resources::Load<AudioClip>("Sounds/Meta/wheel_prize"),
  });
  // The amounts are read when the window shows, not when this is wired up, so the handler has to
  // set them before it raises OnShow. The wallet is held by reference and must live as long as
  // this window.
  prize.OnShow.Subscribe(prize, [&prize, &canvas, &panel, &wallet] {
    ThrowConfetti(panel, 60, 1300);
    FlyToWallet(canvas, prize.coinsValue, ECurrency::NORMAL, "Currency/normal", wallet, "currencyIcon");
    FlyToWallet(canvas, prize.crystalsValue, ECurrency::PREMIUM, "Currency/premium", wallet, "premiumIcon");
    FlyToWallet(canvas, prize.ticketsValue, ECurrency::TICKET, "Currency/ticket", wallet, "ticketsIcon");
  });
  return prize;
}

}  // namespace plumopal
