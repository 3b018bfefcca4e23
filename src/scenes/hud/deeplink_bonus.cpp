#include <array>

#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"
#include "core/model/currency_price.h"
#include "core/ui/localized_text.h"
#include "services/links/deeplink_bonus_window.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/flight.h"
#include "scenes/kit/portrait.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

struct Gift {
  ECurrency currency;
  int amount;
  const char* name;
  const char* picture;
  /// Where it flies to, in the display's wallet.
  const char* counter;
};

// As the game manager grants them.
constexpr std::array kGifts{Gift{ECurrency::NORMAL, 1000, "coins", "Currency/normal", "currencyIcon"},
                            Gift{ECurrency::PREMIUM, 100, "crystals", "Currency/premium", "premiumIcon"}};
constexpr int kFlyers = 12;

void AddGift(LayoutGroup& row, const Gift& gift) {
  Image& pill = AddImage(row, gift.name, Sized({230, 84}), CardLook());
  AddImage(pill, "icon", At(Anchor::Left, {-14, 0}, {92, 92}), Icon(gift.picture));
  Text::Setup amount = TitleText("+" + std::to_string(gift.amount), 50);
  amount.wraps = false;
  AddText(pill, "amount", Stretch({78, 12, 4, 6}), amount);
}

/// Confetti as the window pops, from behind everything on it, and the money flying into the wallet once it is
/// accepted, on a canvas of its own in front of the window, so that it outlasts it.
void Celebrate(Object& hud, DeeplinkBonusWindow& window, Element& cannon) {
  Canvas& air = AddCanvas(window, "celebration", SortOrder::kMessages + 1);
  Element& burst = AddPanel(air, "burst", At(Anchor::Center, {}, {1, 1}));
  window.OnShow.Subscribe(window, [&cannon] { ThrowConfetti(cannon, 90, 1500); });
  window.OnHide.Subscribe(window, [&hud, &burst] {
    ThrowConfetti(burst, 50, 1100);
    for (const Gift& gift : kGifts) {
      SendMoneyFlying(burst, Resources::Load<Sprite>(gift.picture), {gift.currency, gift.amount}, kFlyers, 72,
                      hud.Find(gift.counter));
    }
  });
}

}  // namespace

DeeplinkBonusWindow& AddDeeplinkBonusWindow(Object& hud) {
  Object& window = AddPanel(hud, "DeeplinkBonusWindow").Owner();
  const auto [canvas, panel] = AddWindowFrame(window, {820, 560}, SortOrder::kMessages);
  Element::Of(panel.Owner()).SetOffset({0, -20});
  // The flags hang behind the window, just over the shade, so that they never cover its title.
  AddImage(canvas, "flags", At(Anchor::Top, {0, 4}), Icon("Ui/bunting")).Owner().SetSiblingIndex(1);
  // The wallet the gifts go to stays in sight, in front of the bunting.
  AddWallet(canvas);
  constexpr Vec2 kStage{40, 70};
  Element& cannon = AddPanel(panel, "confetti", At(Anchor::Center, kStage, {1, 1}));
  AddText<MultiLangText>(AddRibbon(panel, 540), "title", Stretch(), {"linkBonusTitle", TitleText("", 40)});

  // The suit in front of the rays, with Plumo cheering beside it.
  Element& stage = AddPanel(panel, "stage", At(Anchor::Center, kStage, {290, 290}));
  AddRays(stage, Sized({480, 480}));
  Image& suit = AddImage(stage, "clotheImage", Stretch(), Icon("StoreIcons/supermanSuit"));
  AnimateUi(suit, "bob");
  AddPortrait(panel, At(Anchor::Left, {-120, 40}, {360, 360}), "cheer");

  LayoutGroup& gifts = AddRow(panel, "gifts", At(Anchor::Bottom, {40, 128}, {520, 92}), {.spacing = 40});
  for (const Gift& gift : kGifts) AddGift(gifts, gift);

  Button& accept = AddPillButton(panel, "acceptButton", At(Anchor::Bottom, {0, -30}, {400, 112}), Hue::Lime);
  AddLabel<MultiLangText>(accept, {"linkBonusAccept", TitleText("", 52)});

  DeeplinkBonusWindow& bonus = window.Add<DeeplinkBonusWindow>({
      .acceptButton = accept,
      .clotheImage = suit,
      .sfx = "Sounds/Meta/link_bonus",
  });
  Celebrate(hud, bonus, cannon);
  return bonus;
}

}  // namespace plumopal
