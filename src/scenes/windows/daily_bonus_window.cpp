/*
 * Builds the daily bonus window: the offered reward on top, a ladder of seven days, and a claim
 * button that shares its place with a note about tomorrow. BuildDailyBonusWindow creates the parts
 * and passes them to DailyBonusHWND. Two links are then added around it: CloseOnEnter closes the
 * window when its animator reaches a given state, and Celebrate answers OnClaimed with sound,
 * confetti and flying money. Both need the finished DailyBonusHWND, so they come last.
 */
#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/ui/localized_text.h"
#include "meta/bonus/daily_bonus_hwnd.h"
#include "meta/bonus/daily_bonus_view.h"
#include "meta/hud/main_ui.h"
#include "meta/widgets/price_button.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/flight.h"
#include "scenes/kit/price.h"
#include "scenes/kit/window_frame.h"
#include "scenes/windows/windows.h"

namespace plumopal {
namespace {

constexpr int kDays = 7;
constexpr Vec2 kDaySize{132, 160};
// An upper limit on flying pictures: a reward of 100 sends 12, a reward of 5 sends 5.
constexpr int kMostFlyers = 12;
// A taken rung is mint with a teal tick; the day of one still to come is a pale lilac.
constexpr Color kTakenCard = Color::Hex(0x9FDCC6);
constexpr Color kTick = Color::Hex(0x19BFB4);
constexpr Color kComingDay = Color::Hex(0x8E7BA6);

/// Closes the window as its animator enters the state.
class CloseOnEnter final : public StateHook {
 public:
  explicit CloseOnEnter(Window& window) : _window(window) {}

 private:
  void OnStateEnter(Animator& /*animator*/) override {
    // The Ref can be empty by the time the animator gets here, so it is tested before use.
    if (_window) _window->Close();
  }

  Ref<Window> _window;
};

// Makes one rung with both looks, active and inactive, in its setup; DailyBonusView gets the
// sprites and colours of each and no day number is set here.
DailyBonusView& AddDay(LayoutGroup& row) {
  Element& cell = AddPanel(row, "days", Sized(kDaySize));
  // Added before the card so that it lies behind it. At 250 square it shows 59 past the card on
  // the left and right, and 45 above and below.
  Image& glow = AddImage(cell, "glow", Sized({250, 250}), Icon("Ui/Bonus/glow"));
  AnimateUi(glow, "glow");
  Image& card = AddImage(cell, "card", Stretch(), {.sprite = "Ui/Bonus/day", .border = Margins::All(32)});
  Image& circle = AddImage(cell, "circle", At(Anchor::Top, {0, 22}, {64, 64}), Icon(""));
  Text::Setup number = BodyText("", 34);
  number.bold = true;
  Text& day = AddText(circle, "dayNumber", Stretch({0, 0, 4, 0}), number);
  CurrencyView& icon = AddCurrencyView(cell, At(Anchor::Center, {0, 4}, {70, 70}));
  Text::Setup amount = TitleText("", 36);
  amount.wraps = false;
  Text& rewardAmount = AddText(cell, "rewardAmountText", At(Anchor::Bottom, {0, 10}, {120, 48}), amount);
  Image::Setup done = Icon("Ui/check");
  done.color = kTick;
  Image& tick = AddImage(cell, "tick", At(Anchor::TopRight, {18, 18}, {60, 60}), done);
  return cell.Owner().Add<DailyBonusView>({
      .bgImage = card,
      .circleImage = circle,
      .dayNumber = day,
      .glow = glow.Owner(),
      .tick = tick.Owner(),
      .currencyIcon = icon,
      .rewardAmountText = rewardAmount,
      .activeCircle = "Ui/Bonus/circle_active",
      .inactiveCircle = "Ui/Bonus/circle_inactive",
      .activeBG = Palette::kCream,
      .inactiveBG = kTakenCard,
      .activeText = Palette::kOutline,
      .inactiveText = kComingDay,
  });
}

/// Confetti and the paid money flying into the wallet. They are drawn over the window, and outlast it.
void Celebrate(DailyBonusHWND& window, Element& offered) {
  // A canvas of its own beside the frame's canvas, not inside it, so what happens to the frame's
  // canvas does not take the confetti along.
  Canvas& air = AddCanvas(window, "celebration", SortOrder::kMessages);
  Element& burst = AddPanel(air, "burst", At(Anchor::Center, {}, {1, 1}));
  window.OnClaimed.Subscribe(window, [&burst, &offered](MCurrencyPrice price) {
    SoundManager::PlaySfxSecondary("Sounds/Meta/bonus_claim");
    // The burst and the reward are on different canvases, so the reward's position is converted
    // into the space of the burst's parent. This is done at each claim, when the layout is
    // settled, not while the window is being built.
    burst.SetOffset(Vec2(burst.Owner().Parent()->ToLocal(offered.Owner().Position())));
    ThrowConfetti(burst, 60, 1300);
    // Both arrays are indexed by the number behind price.Currency, so their order must follow the
    // enum's, and a new currency needs an entry in each. Kind 1, for example, picks premiumIcon
    // and Currency/premium.
    constexpr const char* kCounters[] = {"currencyIcon", "premiumIcon", "ticketsIcon"};
    constexpr const char* kPictures[] = {"Currency/normal", "Currency/premium", "Currency/ticket"};
    const auto kind = static_cast<std::size_t>(price.Currency);
    // The goal is a counter in the main UI, looked up at the time of the claim; the main UI must
    // exist by then and contain that name.
    SendMoneyFlying(burst, Resources::Load<Sprite>(kPictures[kind]), price, std::min(price.Value, kMostFlyers), 72,
                    GameManager::MainUi().Owner().Find(kCounters[kind]));
  });
}

}  // namespace

void BuildDailyBonusWindow(Object& window) {
  const auto [canvas, panel] = AddWindowFrame(window, {1160, 504}, SortOrder::kWindows, "daily_bonus");
  // The gift rises 150 above the panel's top edge, and lowering the panel by 48 makes room for it.
  Element::Of(panel.Owner()).SetOffset({0, -48});
  // Behind the ribbon, peeking over it.
  AnimateUi(AddImage(panel, "gift", At(Anchor::Top, {0, 150}, {170, 170}), Icon("Ui/Bonus/gift")), "bob");
  AddText<MultiLangText>(AddRibbon(panel, 460), "title", Stretch(), {"dailyBonus", TitleText("", 40)});

  Element& offered = AddPanel(panel, "offered", At(Anchor::Top, {0, -60}, {360, 90}));
  AddRays(offered, Sized({300, 300}));
  LayoutGroup& reward = AddRow(offered, "reward", Stretch(), {.spacing = 12});
  CurrencyView& rewardIcon = AddCurrencyView(reward, Sized({88, 88}));
  // The number grows in width with its text and never wraps, so the row can keep it next to the
  // currency picture.
  Text::Setup amount = TitleText("", 68);
  amount.fit = TextFit::Width;
  amount.wraps = false;
  Text& rewardAmount = AddText(reward, "rewardAmount", Sized({0, 88}), amount);

  // Seven days of 132 and six gaps of 22 take 1056 of the 1080. Changing kDays or kDaySize means
  // checking this width again.
  LayoutGroup& row = AddRow(panel, "ladder", At(Anchor::Center, {0, -22}, {1080, kDaySize.y}), {.spacing = 22});
  std::vector<Ref<DailyBonusView>> days;
  days.reserve(kDays);
  // The views are stored in the order they stand in the row, first day first.
  for (int day = 0; day < kDays; ++day) days.emplace_back(AddDay(row));

  Button& claim = AddPillButton(panel, "claimButton", At(Anchor::Bottom, {0, 24}, {320, 96}), Hue::Lime);
  AddLabel<MultiLangText>(claim, {"dailyBonusClaim", TitleText("", 44)});
  // Lies over the same spot as the claim button, so only one of the two should be visible at a
  // time; DailyBonusHWND receives both.
  Text& tomorrow = AddText<MultiLangText>(panel, "tomorrow", At(Anchor::Bottom, {0, 30}, {760, 84}),
                                          {"dailyBonusTomorrow", BodyText("", 38)});

  // AddWindowFrame has to have put an Animator on the canvas, as the pointer is used unchecked.
  Animator& animator = *canvas.Owner().Get<Animator>();
  DailyBonusHWND& bonus = window.Add<DailyBonusHWND>({
      .rewardIcon = rewardIcon,
      .rewardAmount = rewardAmount,
      .claimButton = claim,
      .closeButton = AddCloseButton(panel, "closeButton"),
      .animator = animator,
      .tomorrow = tomorrow.Owner(),
      .days = std::move(days),
  });
  // The name must match a state of the window's animator; otherwise the hook has nothing to react
  // to and never calls Close.
  animator.AddHook<CloseOnEnter>("closed", bonus);
  Celebrate(bonus, offered);
}

}  // namespace plumopal
