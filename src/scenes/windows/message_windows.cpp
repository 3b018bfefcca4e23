/*
 * Builds four message windows: the one for advertisements, the warning about a need, the refusal
 * of a purchase and the sale of instant sleep. Each builder lays out a frame with its pictures,
 * texts and buttons, then adds the component that runs the window and passes it references to the
 * parts it will change. The builders share no state, so they can run in any order.
 */
#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "core/ui/localized_text.h"
#include "meta/warnings/buy_reject_window.h"
#include "meta/warnings/warning_window.h"
#include "meta/widgets/price_button.h"
#include "pet/rooms/bedroom/instant_sleep_window.h"
#include "services/ads/ads_manager.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/portrait.h"
#include "scenes/kit/price.h"
#include "scenes/kit/window_frame.h"
#include "scenes/windows/windows.h"

namespace plumopal {
namespace {

/// Plumo showing its need, beside the sign of the button that helps.
Object& AddWarningPicture(Image& panel, const std::string& needId, const std::string& icon) {
  // `needId` names the panel and also starts the text key, while `icon` picks both the portrait
  // and the sprite. For "nToilet" and "toilet" the text is "nToiletWarning" and the sprite is
  // "Ui/Needs/toilet".
  Element& picture = AddPanel(panel, needId);
  AddPortrait(picture, At(Anchor::Center, {-120, 55}, {340, 340}), icon);
  // The glow and the icon share this placement, so they move together. The rays are 300 wide
  // against 190 for the icon, which lets them show around it.
  const Placement spot = At(Anchor::Center, {155, 50}, {190, 190});
  AddRays(AddPanel(picture, "glow", spot), Sized({300, 300}));
  AnimateUi(AddImage(picture, "icon", spot, Icon("Ui/Needs/" + icon)), "bob");
  AddText<MultiLangText>(picture, "text", At(Anchor::Bottom, {0, 66}, {560, 70}),
                         {needId + "Warning", BodyText("", 34)});
  picture.Owner().SetTag("images");
  // The pictures lie over one another on the same panel, so each starts inactive and only the one
  // in use should be switched on.
  picture.Owner().SetActive(false);
  return picture.Owner();
}

}  // namespace

void BuildAdsWindow(Object& window) {
  const WindowFrame frame = AddWindowFrame(window, {260, 260}, SortOrder::kMessages);
  window.Add<AdsManager>(AddRays(frame.panel, Sized({180, 180})));
}

void BuildWarningWindow(Object& window) {
  window.SetTag("warningHwnd");
  Image& panel = AddWindowFrame(window, {660, 480}, SortOrder::kMessages).panel;
  // Braced initializers run from left to right, so the pictures are created in this order and the
  // button after them.
  window.Add<WarningWindow>({
      .images = {AddWarningPicture(panel, "nToilet", "toilet"), AddWarningPicture(panel, "nHungry", "hungry"),
                 AddWarningPicture(panel, "nTiredness", "tiredness")},
      .okButton = AddRoundButton(panel, "okButton", At(Anchor::Bottom, {0, -40}, {108, 108}), Hue::Lime, "Ui/check"),
  });
}

void BuildBuyRejectWindow(Object& window) {
  window.SetTag("needMoneyPanel");
  Image& panel = AddWindowFrame(window, {720, 360}, SortOrder::kMessages).panel;
  Image& card = AddImage(panel, "card", Stretch({290, 50, 60, 76}), CardLook());
  AddPortrait(panel, At(Anchor::Left, {-32, 30}, {340, 340}), "sorry");
  // The message gets a look but no text key, unlike the other multi-language texts here, so its
  // words must be set before it has anything to say.
  window.Add<BuyRejectWindow>({
      .msg = AddText<MultiLangText>(card, "msg", Stretch(20), {.look = BodyText("", 32)}),
      .close = AddCloseButton(panel),
      .priceButton = AddPriceButton(panel, "priceButton", At(Anchor::Bottom, {115, -24}, {240, kButtonHeight})),
  });
}

void BuildInstantSleepWindow(Object& window) {
  window.SetTag("instantSleepWnd");
  Image& panel = AddWindowFrame(window, {560, 470}).panel;
  AddText<MultiLangText>(AddRibbon(panel, 440), "text", Stretch(), {"sleepElixir", TitleText("", 34)});
  Element& shelf = AddPanel(panel, "shelf", At(Anchor::Center, {0, 50}, {230, 230}));
  AddRays(shelf, Sized({340, 340}));
  AnimateUi(AddImage(shelf, "elixir", Stretch(), Icon("Ui/elixir")), "bob");
  ProgressBar& rest = AddProgressBar(panel, "rest", At(Anchor::Bottom, {20, 90}, {340, 48}), BarLook());
  AddImage(rest, "icon", At(Anchor::Left, {-56, 0}, {76, 76}), Icon("Ui/Needs/tiredness"));

  // The bar and the buttons are passed by reference and belong to the panel, so they must not be
  // removed while this component lives.
  InstantSleepWindow& shop = window.Add<InstantSleepWindow>({
      .priceButton = AddPriceButton(panel, "priceButton", At(Anchor::Bottom, {0, -24}, {240, kButtonHeight})),
      .close = AddCloseButton(panel),
      .rest = rest,
  });
  // The sound and the confetti follow `OnApplied`, not the tap on the price button. The shop is
  // both the source and the owner of the subscription, and the shelf is captured by reference from
  // the same window.
  shop.OnApplied.Subscribe(shop, [&shelf] {
    SoundManager::PlaySfxSecondary("Sounds/Home/magic");
    ThrowConfetti(shelf, 24, 700);
  });
}

}  // namespace plumopal
