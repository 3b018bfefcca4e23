#include "scenes/tasks/board_parts.h"

#include <algorithm>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "core/audio/sound_manager.h"
#include "core/ui/localized_text.h"
#include "meta/tasks/views/daily_reward_description_view_controller.h"
#include "meta/tasks/views/daily_reward_popup.h"
#include "meta/tasks/views/task_detailed_description.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/flight.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// The backdrops' size, in canvas units.
constexpr Vec2 kBackdrop{1170, 540};
/// The boards' pictures, drawn to the same scale as the backdrops.
constexpr Vec2 kBoard{800, 540};
/// The boards' scale on every screen: the one the backdrops have on the widest, where they only just fill the height.
constexpr float kBoardScale = kDesignSize.y / kBackdrop.y;
/// The board's top edge, where the title hangs, above the canvas's centre.
constexpr float kBoardTop = kDesignSize.y / 2;

/// Keeps an element of one overlay over an element of another, both in screen pixels.
class OverlayPin final : public Component {
 public:
  explicit OverlayPin(Object& place) : _place(place) {}

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    if (_place) Owner().SetPosition(_place->Position());
  }

  Ref<Object> _place;
};

/// Follows whether a button can be tapped with its animator's "Bounce".
class ReadyBounce final : public Component {
 public:
  ReadyBounce(const Button& button, Animator& animator) : _button(button), _animator(animator) {}

 private:
  void OnFrame() override { _animator->SetBool("Bounce", _button->IsInteractable()); }

  Ref<const Button> _button;
  Ref<Animator> _animator;
};

struct Counter {
  ECurrency currency;
  const char* icon;
};

/// The counter of the wallet that the reward's money flies to; none for what is no money.
std::optional<Counter> CounterOf(EDailyRewardType type) {
  switch (type) {
    case EDailyRewardType::COIN: return Counter{ECurrency::NORMAL, "currencyIcon"};
    case EDailyRewardType::CRYSTAL: return Counter{ECurrency::PREMIUM, "premiumIcon"};
    case EDailyRewardType::TICKET: return Counter{ECurrency::TICKET, "ticketsIcon"};
    default: return std::nullopt;
  }
}

/// Confetti out of the cannon, and the money from it into the wallet.
void Celebrate(const DailyReward& reward, Element& cannon, const Image& picture, Object& wallet) {
  constexpr int kMostFlyers = 12;
  SoundManager::PlaySfx("Sounds/Meta/task_reward");
  ThrowConfetti(cannon, 70, 1500);
  if (const std::optional<Counter> counter = CounterOf(reward.RewardType)) {
    SendMoneyFlying(cannon, picture.CurrentSprite(), {counter->currency, reward.Amount},
                    std::clamp(reward.Amount / 10, 3, kMostFlyers), 80, wallet.Find(counter->icon));
  }
}

/// A speech bubble on a canvas of its own, whose tail points at the anchor: down from above it, or up from below.
Image& AddBubble(Canvas& canvas, Object& anchor, bool isBelow = false) {
  Element& pin = AddPanel(canvas, "pin", Sized({1, 1}));
  pin.Owner().Add<OverlayPin>(anchor);
  Element& bubble = AddPanel(pin, "bubble", Sized({1, 1}));
  const float side = isBelow ? -1 : 1;
  const Vec2 edge = {0.5f, isBelow ? 1.0f : 0.0f};
  Image& tail = AddImage(bubble, "tail", {.align = edge, .offset = {0, 14 * side}, .size = {52, 52}},
                         Icon("Ui/Tasks/tooltip_tail"));
  if (isBelow) tail.Owner().SetLocalScale({1, -1, 1});
  Image& card = AddImage(bubble, "card", {.align = edge, .offset = {0, 56 * side}, .size = {480, 130}},
                         {.sprite = "Ui/Tasks/tooltip", .border = Margins::All(48), .blocksPointer = false});
  AnimateUi(bubble, "Tasks/tooltip");
  return card;
}

void BuildTooltipOn(Object& tooltip, bool isBelow) {
  Canvas& canvas = AddCanvas(tooltip, "Canvas", kTooltipOrder);
  Button& cover = AddButton(canvas, "closeTooltipButton", Stretch(), {.color = kTransparent});
  tooltip.Add<TaskDetailedDescription>({
      .closeButton = WithSound(cover),
      // The fixed texts are Russian, whatever the language, so the font must be one that has their letters.
      .text =
          AddText(AddBubble(canvas, *tooltip.Parent(), isBelow), "text", Stretch({30, 30, 18, 22}), BodyText("", 30)),
  });
}

}  // namespace

void AddBackdrop(UiParent canvas, const std::string& scenery, const std::string& board) {
  // The canvas is 1280x720 and grows along whichever side the screen has to spare.
  const Vec2 screen = Application::ScreenSize();
  const float height = std::max(kDesignSize.y, kDesignSize.x * screen.y / screen.x);
  const float scale = std::max(height / kBackdrop.y, kDesignSize.x / kBackdrop.x);
  AddImage(canvas, "backdrop", Sized(kBackdrop * scale), {.sprite = "Ui/Tasks/" + scenery, .blocksPointer = false});
  AddImage(canvas, "board", Sized(kBoard * kBoardScale), {.sprite = "Ui/Tasks/" + board, .blocksPointer = false});
}

Placement OnBoard(Vec2 offset, Vec2 size) { return At(Anchor::Center, offset, size); }

Image& AddTitle(UiParent canvas, std::string key) {
  constexpr Vec2 kRibbon{560, 96};
  Image& ribbon = AddImage(canvas, "title", OnBoard({0, kBoardTop - 10 - kRibbon.y / 2}, kRibbon), RibbonLook());
  AddText<MultiLangText>(ribbon, "titleText", Stretch({56, 56, 8, 24}), {std::move(key), TitleText("", 42)});
  return ribbon;
}

Text& AddTimer(UiParent parent, const Placement& placement) {
  Image& pill = AddImage(parent, "timer", placement, {.sprite = "Ui/Hud/counter", .border = {26, 26}});
  Image& clock = AddImage(pill, "clock", At(Anchor::Left, {-18, 0}, {64, 64}), Icon("Ui/Farm/timer_blue"));
  AnimateUi(AddImage(clock, "hand", Stretch(), Icon("Ui/Farm/timer_arrow")), "spin").SetSpeed(12);
  Text::Setup digits = BodyText("", 30);
  digits.bold = true;
  digits.wraps = false;
  return AddText(pill, "timeText", Stretch({50, 16, 4, 6}), digits);
}

void BounceWhileReady(Button& button) { button.Owner().Add<ReadyBounce>(button, AnimateUi(button, "invite")); }

void BuildRewardCell(Object& cell) {
  cell.Add<Element>(Stretch());
  Image& slot = AddImage(cell, "slot", Stretch(), Icon("Ui/Tasks/slot"));
  Image& picture = AddImage(slot, "rewardImage", Stretch(Margins::All(16)), Icon(""));
  AnimateUi(picture, "bob");
  Image& badge = AddImage(slot, "rewardTextBG", At(Anchor::BottomRight, {18, -10}, {96, 52}),
                          {.sprite = "Ui/pill_amber", .border = {26, 26}, .blocksPointer = false});
  Text::Setup amount = TitleText("", 30);
  amount.wraps = false;
  cell.Add<DailyRewardDescriptionViewController>({
      .rewardImage = picture,
      .rewardAmountText = AddText(badge, "rewardAmountText", Stretch({10, 10, 4, 8}), amount),
      .rewardTextBG = badge.Owner(),
  });
}

void BuildRewardPopup(Object& popup) {
  Canvas& canvas = AddCanvas(popup, "Canvas", kPopupOrder);
  canvas.Owner().SetActive(false);
  Image& bg = AddBlocker(canvas, "bg", Color::Hex(0x5B2A93, 0.88f));
  Image& flags = AddImage(canvas, "flags", At(Anchor::Top, {0, 4}), Icon("Ui/bunting"));
  Object& wallet = AddWallet(canvas);

  Element& stage = AddPanel(canvas, "stage", At(Anchor::Center, {0, 10}, {440, 440}));
  AddRays(AddPanel(stage, "glow"), Sized({760, 760}));
  Image& picture = AddImage(stage, "image", Sized({280, 280}), Icon(""));
  AnimateUi(picture, "bob");
  Image& ribbon = AddImage(stage, "ribbon", At(Anchor::Top, {0, 40}, {480, 90}), RibbonLook());
  AddText<MultiLangText>(ribbon, "title", Stretch({52, 52, 8, 22}), {"taskRewardTitle", TitleText("", 40)});
  Text::Setup amount = TitleText("", 84);
  amount.wraps = false;
  Text& text = AddText(stage, "text", At(Anchor::Bottom, {0, -40}, {400, 110}), amount);
  Element& cannon = AddPanel(canvas, "confetti", At(Anchor::Center, {0, 60}, {10, 10}));
  AddTappingHand(canvas).SetPlacement(At(Anchor::BottomRight, {-150, 170}, {1, 1}));
  Button& button = WithSound(AddButton(canvas, "closePopupButton", Stretch()));

  DailyRewardPopup& view = popup.Add<DailyRewardPopup>({
      .canvas = canvas.Owner(),
      .button = button,
      .image = picture,
      .text = text,
      .canvasAnimator = AnimateUi(stage, "Tasks/popup"),
      .bgAnimator = AnimateUi(bg, "Tasks/popup_bg"),
      .flagsAnimator = AnimateUi(flags, "Tasks/popup_flags"),
  });
  view.OnShown.Subscribe(
      view, [&cannon, &picture, &wallet](const DailyReward& reward) { Celebrate(reward, cannon, picture, wallet); });
}

void BuildTooltip(Object& tooltip) { BuildTooltipOn(tooltip, false); }

void BuildTooltipBelow(Object& tooltip) { BuildTooltipOn(tooltip, true); }

Object& AddHelpBubble(Object& anchor, std::string key) {
  Object& help = anchor.AddChild("help");
  help.SetActive(false);
  Canvas& canvas = AddCanvas(help, "Canvas", kTooltipOrder);
  Button& cover = WithSound(AddButton(canvas, "closeHelpButton", Stretch(), {.color = kTransparent}));
  cover.Clicked().Subscribe(cover, [&help] { help.SetActive(false); });
  AddText<MultiLangText>(AddBubble(canvas, anchor), "text", Stretch({30, 30, 22, 26}),
                         {std::move(key), BodyText("", 30)});
  return help;
}

}  // namespace plumopal
