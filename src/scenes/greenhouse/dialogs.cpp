/*
 * Builds the three dialogs about crossing two plants: the offer, the progress and the result. The
 * first two share a framed panel with the brew, a countdown and a confirming button, while the
 * result has a full-screen stage of its own. The progress and result dialogs hang under the
 * manager and live as long as it does; the offer belongs to the scene that asks for it.
 */
#include "scenes/greenhouse/dialogs.h"

#include "engine/animation/animator.h"
#include "core/ui/localized_text.h"
#include "core/ui/timer_arrow.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "scenes/greenhouse/pictures.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

constexpr Vec2 kPanelSize{720, 500};
// From the middle of the flask to the seed on either side.
constexpr float kParentDistance = 215;

void AddTitle(Image& panel, std::string key) {
  AddText<MultiLangText>(AddRibbon(panel, 500), "text", Stretch(), {std::move(key), TitleText("", 34)});
}

/// The seeds on either side of the flask.
ParentSeeds AddBrew(Image& panel) {
  Element& brew = AddPanel(panel, "brew", At(Anchor::Center, {0, 30}, {1, 1}));
  AddRays(brew, Sized({330, 330}), Color::Hex(0x8DF2DA));
  AddFlask(brew, {0, 14});
  return AddParents(brew, kParentDistance);
}

// Lets a dialog take the clock and the digits separately. It holds references only; the parts
// belong to the panel.
struct Countdown {
  TimerArrow& timer;
  Text& text;
};

Countdown AddCountdown(Image& panel) {
  Image& card = AddImage(panel, "countdown", At(Anchor::Bottom, {24, 92}, {250, 72}), CardLook());
  // The clock sticks out 48 to the left of the card and covers the other 110 - 48 = 62, which is
  // why the digits below start at a margin of 62.
  Image& clock = AddImage(card, "clock", At(Anchor::Left, {-48, 0}, {110, 110}), Icon("Greenhouse/clock"));
  // The layers go in from back to front: the fill, the ticks over it, then the hand. The fill
  // starts at 0, so the clock is empty until the timer component moves it.
  Image& fill = AddImage(clock, "roundTimer", Stretch(),
                         {.sprite = "Greenhouse/clock_fill", .fillMethod = FillMethod::Clockwise, .fill = 0});
  AddImage(clock, "ticks", Stretch(), Icon("Greenhouse/clock_ticks"));
  Image& arrow = AddImage(clock, "timerArrow", Stretch(), Icon("Greenhouse/clock_hand"));
  Text::Setup digits = BodyText("", 42);
  digits.bold = true;
  return {clock.Owner().Add<TimerArrow>({fill, arrow.Owner()}),
          AddText(card, "countdownText", Stretch({62, 14, 4, 4}), digits)};
}

Button& AddOkButton(Image& panel) {
  return AddRoundButton(panel, "okButton", At(Anchor::Bottom, {0, -44}, {116, 116}), Hue::Lime, "Ui/check");
}

GeneticInProcessDialogScript& AddProgressDialog(Object& manager) {
  const auto [canvas, panel] =
      AddWindowFrame(manager.AddChild("geneticInProgressDialog"), kPanelSize, SortOrder::kMessages);
  AddTitle(panel, "crossingRuns");
  const ParentSeeds parents = AddBrew(panel);
  const Countdown countdown = AddCountdown(panel);
  return canvas.Owner().Add<GeneticInProcessDialogScript>({
      .parents = parents,
      .timer = countdown.timer,
      .countdownText = countdown.text,
      .okButton = AddOkButton(panel),
      // A bin and not a cross, which everywhere else closes a window without harm.
      .cancelButton =
          AddRoundButton(panel, "cancelButton", At(Anchor::BottomLeft, {40, 44}), Hue::Pink, "Greenhouse/bin"),
      .fullScreenButton = AddCover(canvas, "fullScreenButton"),
  });
}

GeneticFinishDialogScript& AddFinishDialog(Object& manager) {
  Canvas& canvas = AddCanvas(manager, "geneticFinishDialog", SortOrder::kMessages);
  // There is no window frame here, so the dialog has to be hidden by hand.
  canvas.Owner().SetActive(false);
  AddBlocker(canvas, "shade", Palette::kShade.WithAlpha(0.88f));
  Button& cover = AddCover(canvas, "fullScreenButton");
  Element& stage = AddPanel(canvas, "stage");
  // The stage lies over the full-screen button. Passing presses through lets a tap anywhere on it
  // reach that button.
  stage.SetPassThrough(true);

  Element& effects = AddPanel(stage, "effects");
  AddRays(AddPanel(effects, "halo", Sized({1, 1})), Sized({760, 760}));
  // The seeds get a panel apart from the flask and the bag, so that they can move together without
  // them.
  Element& wheel = AddPanel(stage, "wheel", Sized({1, 1}));
  const ParentSeeds parents = AddParents(wheel, 300);
  AddFlask(stage);
  Image& result = AddResultBag(stage);
  Image& ribbon = AddImage(stage, "ribbon", At(Anchor::Center, {0, -240}, {520, 84}), RibbonLook());
  AddFlash(stage);
  AddTappingHand(AddPanel(stage, "hint", At(Anchor::Center, {300, -80}, {1, 1})));

  Animator& animator = AnimateUi(canvas, "Greenhouse/finish");
  // The confetti follows the animation's own event and not a delay, so it stays in step if the
  // clip is retimed.
  animator.OnEvent(animator, "flash", [&stage] { ThrowConfetti(stage, 48, 1300); });
  return canvas.Owner().Add<GeneticFinishDialogScript>({
      .parents = parents,
      .resultImage = result,
      .resultName = AddText<MultiLangText>(ribbon, "resultName", Stretch({48, 48, 6, 20}), {.look = TitleText("", 38)}),
      .animator = animator,
      .effectsAnimator = AnimateUi(effects, "Greenhouse/finish_effects"),
      .fullScreenButton = cover,
  });
}

}  // namespace

void BuildGreenhouseManager(Object& manager) {
  // The list is evaluated from left to right: both dialogs exist, progress first, before the
  // manager that receives them.
  manager.Add<GreenhouseManager>({AddProgressDialog(manager), AddFinishDialog(manager)});
}

GeneticStartDialogScript& AddGeneticStartDialog(Object& scene) {
  const auto [canvas, panel] = AddWindowFrame(scene.AddChild("geneticStartScript"), kPanelSize, SortOrder::kMessages);
  AddTitle(panel, "crossingOffer");
  // Only the digits are passed on. The offer has no running time, so its clock stays as it was
  // built.
  return canvas.Owner().Add<GeneticStartDialogScript>({
      .parents = AddBrew(panel),
      .countdownText = AddCountdown(panel).text,
      .okButton = AddOkButton(panel),
      .cancelButton = AddCloseButton(panel, "cancelButton"),
  });
}

}  // namespace plumopal
