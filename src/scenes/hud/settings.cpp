/*
 * Builds the settings window: a grid of four switches, a row with the cups button and three links,
 * and a panel of test controls at its side. Small helpers make each kind of control and return it,
 * and AddSettings gathers them all into one MainMenu component. Sizes are worked out by hand to
 * fit each other, so changing one usually means checking its neighbours.
 */
#include "engine/animation/animator.h"
#include "engine/system/application.h"
#include "core/start/info_labels.h"
#include "core/ui/localized_text.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/settings/main_menu.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

using enum MainMenu::ESwitch;

constexpr Vec2 kPanelSize{900, 560};
constexpr Vec2 kTestPanelSize{300, 560};
// Left between the window and the test panel.
constexpr float kGap = 16;
constexpr Vec2 kSwitchCard{414, 128};
constexpr Vec2 kTrackSize{152, 76};
// Every switch is drawn with this one at first, and MainMenu is given both.
constexpr char kOnSprite[] = "Ui/Settings/switch_on";
constexpr char kOffSprite[] = "Ui/Settings/switch_off";

// For signs in the settings' own folder. AddSignedPill takes a full path instead, which is how the
// cups button can use one from the display.
std::string Sign(std::string_view name) { return "Ui/Settings/" + std::string(name); }

/// A card with the setting's sign and name, and a track whose knob slides to the right when it is on. The word on the
/// track, "on" or "off", slides the other way.
MainMenu::Switch AddSwitch(LayoutGroup& grid, MainMenu::ESwitch kind, const std::string& name, const char* sign,
                           const char* textKey) {
  Image& card = AddImage(grid, name, Sized(kSwitchCard), CardLook());
  AddImage(card, "sign", At(Anchor::Left, {12, 0}, {80, 80}), Icon(Sign(sign)));
  Text::Setup label = BodyText("", 28);
  label.align = Anchor::Left;
  label.bold = true;
  // The right margin of 176 keeps a long name off the track, which takes 152 plus its 16 from the
  // edge and so leaves 8 free.
  AddText<MultiLangText>(card, "label", Stretch({100, 176, 14, 14}), {textKey, label});

  // The border of 38 is half the track's height of 76, so its round ends keep their shape.
  Button& button = WithSound(
      AddButton(card, name + "Btn", At(Anchor::Right, {-16, 0}, kTrackSize), {.sprite = kOnSprite, .border = {38, 38}}),
      "toggle");
  // At 64 high in a track of 76, the knob has 6 above and below it, the same as its offset from
  // the left. That is its place when the setting is off.
  AddImage(button, "knob", At(Anchor::Left, {6, 0}, {64, 64}), Icon("Ui/Settings/knob"));
  Text::Setup word = TitleText("", 28);
  word.wraps = false;
  // The word sits in a panel of its own, so that the panel can slide while the text fills it. No
  // text key is given here, since the word depends on the state.
  Text& state = AddText<MultiLangText>(AddPanel(button, "label", At(Anchor::Right, {-8, 0}, {76, 56})), name + "State",
                                       Stretch(), {.look = word});
  // The image is the one AddButton drew the track with, on the button's own object, so changing
  // its sprite changes the track.
  return {.kind = kind,
          .button = button,
          .state = state,
          .image = *button.Owner().Get<Image>(),
          .animator = AnimateUi(button, "switch")};
}

/// A pill with a sign on its left and a word beside it.
Button& AddSignedPill(UiParent parent, const std::string& name, float width, Hue hue, const std::string& sign,
                      const char* textKey, float textSize) {
  // The sign starts at 12 and is 56 wide, so it ends at 68, just where the label begins.
  Button& pill = AddPillButton(parent, name, Sized({width, kButtonHeight}), hue);
  AddImage(pill, "sign", At(Anchor::Left, {12, 2}, {56, 56}), Icon(sign));
  AddText<MultiLangText>(pill, "label", Stretch({68, 18, 10, 14}), {textKey, TitleText("", textSize)});
  return pill;
}

/// The links are for grown-ups, so they are smaller than what a child taps.
Button& AddLink(LayoutGroup& row, const std::string& name, const char* sign, const char* textKey) {
  return AddSignedPill(row, name, 180, Hue::Sky, Sign(sign), textKey, 26);
}

// Takes the text itself and not a key, so it is not translated. The width of 244 is what the test
// panel's 300 leaves after margins of 28 on both sides.
Button& AddTestButton(LayoutGroup& column, const std::string& name, Hue hue, const char* text) {
  Button& button = AddPillButton(column, name, Sized({244, 72}), hue);
  AddLabel(button, TitleText(text, 30));
  return button;
}

/// Beside the window: a level more, the needs up or down, and the talk-back's threshold against what it hears.
MainMenu::TestControls AddTestControls(Image& panel) {
  // Anchored to the window's right edge and moved out by its own width plus the gap, so it starts
  // 16 beyond the window. As a child of the window's panel, it follows when that is shifted.
  Image& test =
      AddImage(panel, "testPanel", At(Anchor::Right, {kGap + kTestPanelSize.x, 0}, kTestPanelSize), PanelLook());
  AddText(test, "title", Along(Anchor::Top, 64, {30, 30, 30}), BodyText("Test", 30));
  LayoutGroup& column = AddColumn(test, "controls", Stretch({28, 28, 96, 40}), {.spacing = 14, .align = Anchor::Top});
  // The column stacks its children in the order they are made: the buttons, then the slider, then
  // the readout, which is why the last two are filled in afterwards. Together they take 408 of the
  // 424 in height, so another control needs more room.
  MainMenu::TestControls controls{
      .panel = test.Owner(),
      .lvl = AddTestButton(column, "lvl", Hue::Amber, "Level +1"),
      .nds = AddTestButton(column, "nds", Hue::Lime, "Needs +10"),
      .ndsZero = AddTestButton(column, "ndsZero", Hue::Pink, "Needs 0"),
  };
  controls.scrollbar = AddSlider(column, "scrollbar", Sized({244, 64}),
                                 {.bar = {.track = {.sprite = Sign("slider_track"), .border = Margins::All(30)},
                                          .fill = {.sprite = Sign("slider_fill"), .border = Margins::All(20)},
                                          .fillMargin = 11},
                                  .handle = Icon("Ui/Settings/knob"),
                                  .handleSize = {72, 72}});
  Text::Setup readout = BodyText("", 24);
  readout.wraps = false;
  controls.scrollbarText = AddText(column, "scrollbarText", Sized({244, 72}), readout);
  return controls;
}

}  // namespace

MainMenu& AddSettings(Object& hud, AchievementViewsManager& cups) {
  Object& window = hud.AddChild("menu");
  Image& panel = AddWindowFrame(window, kPanelSize).panel;
  // In development the window moves left by half of what the test panel adds: (16 + 300) / 2 =
  // 158. The window then spans -608 to 292 and the test panel 308 to 608, which is even around the
  // middle.
  const bool isDevelopment = Application::Info().development;
  // The test panel hangs beside the window, and the two keep together in the middle.
  if (isDevelopment) panel.Box().SetOffset({-(kGap + kTestPanelSize.x) / 2, 0});
  AddText<MultiLangText>(AddRibbon(panel, 440), "text", Stretch(), {"settings", TitleText("", 40)});

  // Two cards and a gap make the width, 840. The height of 268 is two cards of 128 and a gap of
  // 12, written out, so it has to be changed by hand along with the card's height or the spacing.
  LayoutGroup& grid = AddGrid(panel, "switches", At(Anchor::Top, {0, -104}, {2 * kSwitchCard.x + 12, 268}), kSwitchCard,
                              {.spacing = 12});
  std::vector switches{AddSwitch(grid, MUSIC, "music", "music", "settingsMusic"),
                       AddSwitch(grid, SFX, "sfx", "sound", "settingsSound"),
                       AddSwitch(grid, VOICE, "voice", "voice", "settingsVoice"),
                       AddSwitch(grid, NOTIFICATIONS, "notif", "bell", "settingsNotifications")};

  // The cups button of 260, three links of 180 and three gaps of 12 take 836 of the 840.
  LayoutGroup& row = AddRow(panel, "buttons", At(Anchor::Bottom, {0, 46}, {840, kButtonHeight}), {.spacing = 12});
  // Made before the links, which are only added while the setup below is filled in, so that it
  // comes first in the row.
  Button& cupsButton = AddSignedPill(row, "achievementsBtn", 260, Hue::Amber, "Ui/Hud/cup", "myCups", 32);
  // The small print that a parent reads out to support: the player's number and the version.
  Text::Setup version = BodyText("", 18);
  version.wraps = false;
  AddText(panel, "appVersion", Along(Anchor::Bottom, 26, {60, 60, 0, 14}), version).Owner().Add<AppVersionInMenu>();
  return window.Add<MainMenu>({
      .close = AddCloseButton(panel),
      .switches = std::move(switches),
      .achievementsBtn = cupsButton,
      .estimateBtn = AddLink(row, "estimateBtn", "rate", "rateUs"),
      .policyBtn = AddLink(row, "policyBtn", "privacy", "privacyPolicy"),
      .termsOfUseBtn = AddLink(row, "termsOfUseBtn", "terms", "termsOfUse"),
      .onSprite = kOnSprite,
      .offSprite = kOffSprite,
      .achievementViewsManager = cups,
      .test = AddTestControls(panel),
  });
}

}  // namespace plumopal
