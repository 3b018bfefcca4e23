/*
 * Builds the interface that the minigames share: the display of numbers, the window with the
 * results and the offer to continue. Each of the three has a builder that lays out the widgets and
 * hands them to the component that runs them. AddMinigameScreens calls the builders, returns the
 * components together, and has the pictures of the two windows decoded ahead of time.
 */
#include "scenes/minigames/screens.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "core/ui/localized_text.h"
#include "minigames/shared/continue_for_ads_script.h"
#include "minigames/shared/mini_game_window.h"
#include "scenes/kit/portrait.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

// The number of egg pictures that are made; no count of lives is passed to MiniGameUi apart from
// the list itself.
constexpr int kEggLives = 3;

// Both forms of health, the heart with its number and the row of eggs, are built whatever `look`
// says, and so is the level readout. `look` is only passed on, and MiniGameUi gets references to
// all of them.
MiniGameUi& AddDisplay(Object& scene, const MinigameLook& look) {
  Canvas& canvas = AddCanvas(scene, "miniGameUi", SortOrder::kDisplay);
  LayoutGroup& row = AddRow(canvas, "numbers", At(Anchor::Top, {0, -14}, {860, 60}), {.spacing = 40});
  const Readout level = AddReadout(row, "levelValue", "Minigames/level");
  const Readout score = AddReadout(row, "scoreValue", "Ui/lvlup", {170, 56});
  // The names of these readouts are used outside too: the runner finds "coinValue" and
  // "healthValue" by name and takes the "icon" below each.
  const Readout coins = AddReadout(row, "coinValue", "Currency/normal");
  AddText(coins.icon, "x2CoinsIndicator", At(Anchor::Bottom, {8, -14}, {60, 32}), TitleText("x2", 24));
  const Readout health = AddReadout(row, "healthValue", "Minigames/heart");
  // The negative spacing lets neighbours overlap a little: three eggs of 60 units take 172 rather
  // than 180.
  LayoutGroup& eggs = AddRow(row, "healthEggs", Sized({170, 60}), {.spacing = -4});
  std::vector<Ref<Image>> lives;
  lives.reserve(kEggLives);
  // The pictures all have the same name, so their order in `lives` is what tells them apart.
  for (int i = 0; i < kEggLives; ++i)
    lives.emplace_back(AddImage(eggs, "healthEggsList", Sized({60, 60}), Icon("Minigames/egg")));

  return canvas.Owner().Add<MiniGameUi>({
      .needLevelIndicator = look.needLevelIndicator,
      .healthType = look.healthType,
      .mainCanvas = canvas,
      .pauseButton =
          AddRoundButton(canvas, "pauseButton", At(Anchor::TopRight, {-12, -10}), Hue::Amber, "Minigames/pause"),
      .healthIconAnimator = AnimateUi(health.icon, "blink"),
      .coinIconAnimator = AnimateUi(coins.icon, "blink"),
      .levelIndicatorObj = level.pill.Owner(),
      .healthValue = health.pill.Owner(),
      .healthEggs = eggs.Owner(),
      .healthEggsList = lives,
      .healthValueText = health.number,
      .coinValueText = coins.number,
      .scoreValueText = score.number,
      .levelValueText = level.number,
  });
}

MiniGameWindow& AddWindow(Object& scene) {
  Object& window = scene.AddChild("miniGameWindow");
  const WindowFrame frame = AddWindowFrame(window, {680, 430});
  AddPortrait(frame.panel, At(Anchor::Left, {0, 14}, {340, 340}), "cheer");
  // Three results of 68 units with two gaps of 14 take 232 of the column's 250, so a fourth would
  // not fit.
  LayoutGroup& results = AddColumn(frame.panel, "results", At(Anchor::Right, {-56, 8}, {250, 250}), {.spacing = 14});
  constexpr Vec2 kResult{250, 68};
  LayoutGroup& buttons = AddRow(frame.panel, "buttons", At(Anchor::Bottom, {0, -46}, {500, 120}), {.spacing = 24});
  // The caption gets a look but no text key here, whereas the offer to continue names its key,
  // "minigamesContinue".
  return window.Add<MiniGameWindow>({
      .window = frame.canvas.Owner(),
      .windowCaption =
          AddText<MultiLangText>(AddRibbon(frame.panel, 480), "windowCaption", Stretch(), {.look = TitleText("", 36)}),
      .coinsCount = AddReadout(results, "coinsCount", "Currency/normal", kResult).number,
      .scoreCount = AddReadout(results, "scoreCount", "Ui/lvlup", kResult).number,
      .highScoreCount = AddReadout(results, "highScoreCount", "Minigames/crown", kResult).number,
      .playButton = AddRoundButton(buttons, "playButton", Sized({120, 120}), Hue::Lime, "Ui/play"),
      .restartButton = AddRoundButton(buttons, "restartButton", Sized({108, 108}), Hue::Sky, "Minigames/restart"),
      .homeButton = AddRoundButton(buttons, "homeButton", Sized({108, 108}), Hue::Amber, "Ui/Hud/home"),
  });
}

ContinueForAdsScript& AddContinueOffer(Object& scene) {
  Object& window = scene.AddChild("gameoverAdsWindow");
  const WindowFrame frame = AddWindowFrame(window, {540, 420});
  AddText<MultiLangText>(AddRibbon(frame.panel, 420), "caption", Stretch(), {"minigamesContinue", TitleText("", 36)});
  Element& shelf = AddPanel(frame.panel, "shelf", At(Anchor::Center, {0, 44}, {190, 190}));
  // Added before the heart, so that the rays lie behind it. At 300 units they reach well past the
  // shelf of 190.
  AddRays(shelf, Sized({300, 300}));
  AnimateUi(AddImage(shelf, "heart", Stretch(), Icon("Minigames/heart")), "bob");
  return window.Add<ContinueForAdsScript>({
      .thisCanvas = frame.canvas.Owner(),
      .slider = AddProgressBar(frame.panel, "slider", At(Anchor::Bottom, {0, 90}, {380, 48}), BarLook()),
      .yesButton =
          AddRoundButton(frame.panel, "yesButton", At(Anchor::Bottom, {0, -46}, {120, 120}), Hue::Lime, "Ui/play"),
      .closeButton = AddCloseButton(frame.panel, "closeButton"),
  });
}

}  // namespace

MinigameScreens AddMinigameScreens(Object& scene, const MinigameLook& look) {
  // The items of a braced list are evaluated from left to right, so the display is added to the
  // scene first, then the window, then the offer.
  MinigameScreens screens{AddDisplay(scene, look), AddWindow(scene), AddContinueOffer(scene)};
  // The round's end opens these in the middle of play: their pictures are decoded with the scene, not in that frame.
  DecodePicturesAhead(screens.miniGameWindow->Owner());
  // The display needs no such call, since it is seen from the start of the scene.
  DecodePicturesAhead(screens.gameoverAdsWindow->Owner());
  return screens;
}

}  // namespace plumopal
