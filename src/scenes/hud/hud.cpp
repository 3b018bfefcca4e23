/*
 * Assembles the heads-up display. BuildMainUi makes the canvas, then passes one MainUi::Setup
 * through the helpers, which add their elements and record them in it, and finally moves it into
 * the MainUi component. Elements that can be shown or hidden are kept in `setup.elements` by their
 * EHudElement, and later steps read entries that earlier ones wrote. Some parts are also found by
 * name, so the names given here are part of the contract with the map and the bonus window.
 */
#include "scenes/hud/hud.h"

#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/hud/hud_map.h"
#include "meta/hud/main_ui.h"
#include "meta/hud/need_bar.h"
#include "meta/settings/main_menu.h"
#include "meta/widgets/profile_panel.h"
#include "meta/widgets/xp_smooth_setter.h"
#include "services/links/deeplink_bonus_window.h"
#include "scenes/achievements/achievements.h"
#include "scenes/kit/window_frame.h"
#include "scenes/tasks/board_parts.h"

namespace plumopal {
namespace {

using enum EHudElement;

// The distance of the button groups and the wallet from the edges of the display.
constexpr float kMargin = 14;

// `icon` is the sprite's name without its "Ui/Hud/" folder.
struct SideButton {
  EHudElement element;
  const char* name;
  Hue hue;
  const char* icon;
};

/// The buttons gather in the corner, whichever of them are shown.
void AddSideButtons(LayoutGroup& group, std::initializer_list<SideButton> buttons, MainUi::Setup& setup) {
  // Recording each button under its element is what lets AddNavigation fetch it again below, to
  // hang notices and animations on it.
  for (const SideButton& each : buttons) {
    const std::string icon = std::string("Ui/Hud/") + each.icon;
    setup.elements[each.element] = AddRoundButton(group, each.name, Sized({92, 92}), each.hue, icon).Owner();
  }
}

/// The red mark of a task whose reward waits, as the map's button has it for the farm.
Object& AddNotice(Object& button) {
  // Sits on the button's top right corner, 8 beyond it both ways, and stays hidden until it is
  // switched on.
  Image& notice = AddImage(button, "notify", At(Anchor::TopRight, {8, 8}, {44, 44}), Icon("Ui/notice"));
  notice.Owner().SetActive(false);
  AnimateUi(notice, "bob");
  return notice.Owner();
}

// The tables must be added first: the lines at the end dereference the entries of ACHIEVEMENTS,
// DAILY_TASKS, GROW_TASKS and CARTOONS that AddSideButtons fills.
void AddNavigation(Element& display, MainUi::Setup& setup) {
  // The sign of `x` depends on the corner: positive moves in from the left, negative from the
  // right. Three buttons of 92 with gaps of 4 take 284 of the 300 in height, and a fourth would
  // not fit.
  const auto column = [&display](const char* name, Anchor corner, float x) -> LayoutGroup& {
    const Element& side = AddPanel(display, name);
    return AddColumn(side.Owner(), "buttons", At(corner, {x, kMargin}, {92, 300}),
                     {.spacing = 4, .align = Anchor::Bottom});
  };
  AddSideButtons(column("left", Anchor::BottomLeft, kMargin),
                 {{MAP, "mapBtn", Hue::Teal, "map"},
                  {WARDROBE, "wardrobeBtn", Hue::Pink, "wardrobe"},
                  {HOME, "homeBtn", Hue::Amber, "home"}},
                 setup);
  AddSideButtons(column("right", Anchor::BottomRight, -kMargin),
                 {{GAMES, "gamesBtn", Hue::Sky, "games"},
                  {CARTOONS, "cartoonsBtn", Hue::Plum, "cartoons"},
                  {INSTANT_SLEEP, "instantSleepButton", Hue::Sky, "elixir"}},
                 setup);
  AddSideButtons(AddRow(AddPanel(display, "extras"), "buttons", At(Anchor::TopRight, {-kMargin, -kMargin}, {300, 92}),
                        {.spacing = 4, .align = Anchor::Right}),
                 {{DAILY_TASKS, "dailyTasksBtn", Hue::Sky, "tasks"},
                  {CHILD_ROOM, "childRoomBtn", Hue::Pink, "toys"},
                  {GROW_TASKS, "dailyGrowTasksBtn", Hue::Amber, "grow_tasks"},
                  {ACHIEVEMENTS, "achievementsBtn", Hue::Plum, "cup"},
                  {DAILY_REWARDS, "dailyRewardsBtn", Hue::Lime, "gift"}},
                 setup);
  AnimateUi(*setup.elements[ACHIEVEMENTS], "invite");
  setup.dailyTasksNotify = AddNotice(*setup.elements[DAILY_TASKS]);
  setup.dailyGrowTasksNotify = AddNotice(*setup.elements[GROW_TASKS]);
  setup.newIcon =
      AddImage(*setup.elements[CARTOONS], "newIcon", At(Anchor::TopRight, {8, 8}, {44, 44}), Icon("Ui/lvlup")).Owner();
}

void AddNeeds(Element& display, MainUi::Setup& setup) {
  // Four bars of 120 with three gaps of 12 take 516 of the row's 520.
  LayoutGroup& panel =
      AddRow(AddPanel(display, "bottom"), "needsPanel", At(Anchor::Bottom, {0, 6}, {520, 120}), {.spacing = 12});
  setup.elements[NEEDS_PANEL] = panel.Owner();
  // Tiredness has to stay last, because the value text below goes on whichever bar is at the back.
  setup.needBars = {AddNeedBar(panel, ENeedType::JOY, "joy", "NeedTextJoy"),
                    AddNeedBar(panel, ENeedType::HUNGRY, "hungry", "NeedTextHunger"),
                    AddNeedBar(panel, ENeedType::TOILET, "toilet", "NeedTextDirt"),
                    AddNeedBar(panel, ENeedType::TIREDNESS, "tiredness", "NeedTextTiredness")};
  setup.tirednessValueText =
      AddText(setup.needBars.back()->Owner(), "tirednessValueText", Along(Anchor::Bottom, 26), TitleText("", 20));
}

void AddLevel(Element& top, MainUi::Setup& setup) {
  Element& panel = AddPanel(top, "level", At(Anchor::TopLeft, {8, -6}, {120, 120}));
  Button& badge = WithSound(AddButton(panel, "profileBtn", Stretch(), {.sprite = "Ui/Hud/level"}));
  setup.profileBtn = badge;
  // The ring fills clockwise around the badge. The smooth setter sits on the panel and is given
  // this image to work on.
  Image& xp = AddImage(badge, "xp", Sized({}), {.sprite = "Ui/Hud/experience", .fillMethod = FillMethod::Clockwise});
  panel.Owner().Add<XPSmoothSetter>(xp);
  AddImage(badge, "star", At(Anchor::Center, {-40, -22}, {36, 36}), Icon("Ui/lvlup"));
  setup.levelTextObj = AddText(badge, "levelTextObj", Sized({54, 54}), TitleText("", 40));
}

// Makes one pill of the wallet. Its icon is called `name` plus "Icon", which AddTicketsTooltip and
// the bonus window search for.
ProfilePanel::Counter AddCounter(LayoutGroup& wallet, ECurrency currency, const std::string& name, const char* sprite) {
  const bool isDevelopment = Application::Info().development;
  Image& pill =
      AddImage(wallet, name, Sized({isDevelopment ? 200 : 164, 52}), {.sprite = "Ui/Hud/counter", .border = {26, 26}});
  Text::Setup digits = BodyText("", 26);
  digits.bold = true;
  digits.wraps = false;
  Image& icon = AddImage(pill, name + "Icon", At(Anchor::Left, {-22, 0}), Icon(sprite));
  // In development the digits end 58 from the right edge: the plus button is 64 wide and hangs 6
  // over the edge, so it covers just that much. The wider pill makes up for it, leaving 98 for the
  // digits against 102 otherwise. Tickets have no icon animator, so whoever reads that field must
  // expect null.
  return {.currency = currency,
          .text = AddText(pill, name + "TextObj", Stretch({44, isDevelopment ? 58.0f : 18.0f, 4, 6}), digits),
          .iconAnimator = currency == ECurrency::TICKET ? nullptr : &AnimateUi(icon, "blink"),
          .addButton = AddRoundButton(pill, "add", At(Anchor::Right, {6, 0}, {64, 64}), Hue::Lime, "Ui/plus")};
}

/// The tickets' icon says what they are for, in a bubble under it.
void AddTicketsTooltip(Object& wallet, MainUi::Setup& setup) {
  // AddCounter made this icon from the name "tickets". After the renaming below, a search for
  // "ticketsIcon" no longer finds this one, so look it up before. The search stays within the
  // given wallet, since the bonus window has a wallet with the same names.
  Object& icon = wallet.Find("ticketsIcon");
  icon.SetName("ticketsIconButton");
  setup.ticketsIconButton = WithSound(icon.Add<Button>());
  setup.tooltipAnchor = icon;
  setup.tooltip = BuildTooltipBelow;
}

}  // namespace

// Called both for the display and for the bonus window, so it touches nothing of MainUi. The row
// holds three pills with gaps of 36: 564 wide, or 672 in development, within its 680.
Object& AddWallet(UiParent parent) {
  LayoutGroup& wallet = AddRow(parent, "wallet", At(Anchor::Top, {10, -kMargin}, {680, 52}), {.spacing = 36});
  wallet.Owner().Add<ProfilePanel>(std::vector{AddCounter(wallet, ECurrency::NORMAL, "currency", "Currency/normal"),
                                               AddCounter(wallet, ECurrency::PREMIUM, "premium", "Currency/premium"),
                                               AddCounter(wallet, ECurrency::TICKET, "tickets", "Currency/ticket")});
  return wallet.Owner();
}

// The order matters. The map comes first, and the navigation must exist before AddMapNotices,
// which looks for "mapBtn" by name. The wallet must be recorded before its tooltip is added, and
// the achievement views before the settings that open them. The setup is moved away at the end, so
// nothing may use it after that.
void BuildMainUi(Object& hud) {
  Element& display = AddPanel(AddCanvas(hud, "Canvas", SortOrder::kDisplay), "display");
  MainUi::Setup setup{.animator = AnimateUi(display, "main_ui"), .map = AddMap(hud)};
  Element& top = AddPanel(AddPanel(display, "top"), "profilePanel");
  setup.elements[PROFILE_PANEL] = top.Owner();
  AddLevel(top, setup);
  setup.elements[WALLET] = AddWallet(top);
  AddTicketsTooltip(*setup.elements[WALLET], setup);
  AddNavigation(display, setup);
  AddMapNotices(hud, *setup.map);
  AddNeeds(display, setup);
  setup.achievementsViews = AddAchievementViews(hud);
  setup.menu = AddSettings(hud, *setup.achievementsViews);
  setup.deeplinkBonusUIWindow = AddDeeplinkBonusWindow(hud);
  hud.Add<MainUi>(std::move(setup));
}

}  // namespace plumopal
