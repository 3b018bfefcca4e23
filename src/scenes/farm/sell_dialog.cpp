/*
 * Builds the dialog for a ripe crop, with one button that stores it and one that sells it, and
 * passes the parts to the script as one setup. The same setup then serves the rewards, which
 * listen to the script's events and send pictures flying to the main display. The script has to
 * exist before the rewards can subscribe.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/ui/localized_text.h"
#include "farm/store/sell_script.h"
#include "meta/hud/main_ui.h"
#include "scenes/farm/store.h"
#include "scenes/kit/flight.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

// Caps the pieces in flight, not the money: a price of 5 sends 5 coins, a price of 40 sends 12.
constexpr int kMostCoins = 12;

/// The money flies into the wallet, and the food towards the house.
void AddRewards(SellScript& sale, const SellScript::Setup& view) {
  // `view` is a local of the caller, so the handlers below keep copies of it. They hold the canvas
  // by reference, since it belongs to the scene.
  Canvas& air = AddCanvas(sale, "rewards", SortOrder::kWindows);
  sale.OnSold.Subscribe(sale, [&air, view](MCurrencyPrice price) {
    const bool isCrystals = price.IsPremiumPrice();
    SoundManager::PlaySfx(isCrystals ? "Sounds/Ui/crystal" : "Sounds/Ui/purchase");
    // The display is looked up when the sale happens, so the dialog can be built without it.
    Object& counter = GameManager::MainUi().Owner().Find(isCrystals ? "premiumIcon" : "currencyIcon");
    SendMoneyFlying(air, (isCrystals ? view.crystalImage : view.coinImage)->CurrentSprite(), price,
                    std::min(price.Value, kMostCoins), 72, counter);
  });
  sale.OnStored.Subscribe(sale, [&air, view] {
    SoundManager::PlaySfx("Sounds/Home/fridge_close");
    SendFlying(air, view.plantIcon->CurrentSprite(), 1, 180, GameManager::MainUi().Owner().Find("homeBtn"));
  });
}

}  // namespace

SellScript& AddSellDialog(Object& scene) {
  Object& dialog = scene.AddChild("sellDialog");
  const auto [canvas, panel] = AddWindowFrame(dialog, {540, 440});
  Button& cover = AddCover(canvas, "screenCoverButton");
  Element& title = AddRibbon(panel, 420);
  // The cross only passes its click on to the cover. The script knows the cover alone, so both
  // ways of closing run through one handler.
  AddCloseButton(panel).Clicked().Subscribe(cover, [&cover] { cover.Clicked().Raise(); });

  AddRays(AddPanel(panel, "glow", At(Anchor::Center, {0, 8})), Sized({360, 360}));
  Button& crop = WithSound(AddButton(panel, "vegButton", At(Anchor::Center, {0, 8}, {250, 250})));
  Image& icon = AddImage(crop, "plantIcon", Stretch(), Icon(""));
  AnimateUi(icon, "bob");

  // The buttons and their gap take 112 + 28 + 260 = 400 of the row's 480.
  LayoutGroup& choices = AddRow(panel, "choices", At(Anchor::Bottom, {0, -32}, {480, 112}), {.spacing = 28});
  Button& fridge = AddRoundButton(choices, "toFridge", Sized({112, 112}), Hue::Sky, "Store/fridge");
  Button& sell = AddPillButton(choices, "toSell", Sized({260, kButtonHeight}), Hue::Lime);
  LayoutGroup& price = AddRow(sell, "price", Stretch({0, 0, 0, 4}), {.spacing = 4});
  Text::Setup amount = TitleText("+");
  amount.fit = TextFit::Width;
  AddText(price, "plus", Sized({0, 56}), amount);
  Text& priceText = AddText(price, "priceText", Sized({0, 56}), amount);

  // The initialisers run from top to bottom, so the coin and the crystal join the price row after
  // the plus and the amount. Moving them would change the order on the button.
  const SellScript::Setup view{
      .panel = canvas.Owner(),
      .plantIcon = icon,
      .toFridge = fridge,
      .toSell = sell,
      .plantTitle = AddText<MultiLangText>(title, "plantTitle", Stretch(), {.look = TitleText("", 36)}),
      .coinImage = AddImage(price, "coinImage", Sized({56, 56}), Icon("Currency/normal")),
      .crystalImage = AddImage(price, "crystalImage", Sized({56, 56}), Icon("Currency/premium")),
      .priceText = priceText,
      .screenCoverButton = cover,
      .vegButton = crop,
  };
  SellScript& sale = dialog.Add<SellScript>(view);
  AddRewards(sale, view);
  return sale;
}

}  // namespace plumopal
