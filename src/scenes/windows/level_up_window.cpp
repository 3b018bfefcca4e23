/*
 * Builds the level-up window and hands its parts to the handler that runs it. The canvas starts
 * inactive, and the handler receives its root, the level text, the animator and a function that
 * adds one reward cell to the row at each call. After that, control comes back here by two
 * subscriptions: a tap on the skip button goes to the handler, and an event of the animation
 * throws the confetti.
 */
#include "engine/animation/animator.h"
#include "core/ui/localized_text.h"
#include "meta/level_up/level_up_handler.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/portrait.h"
#include "scenes/kit/window_frame.h"
#include "scenes/windows/windows.h"

namespace plumopal {
namespace {

// The icon and the text come back empty, for the caller to fill through the view. The confetti
// flies during the call itself, so a cell is to be added when it should appear, not in advance.
BountyUI AddRewardCell(LayoutGroup& row) {
  Element& cell = AddPanel(row, "BountyUI", Sized({190, 190}));
  Image& card = AddImage(cell, "card", Stretch(), PanelLook());
  const BountyUI view{cell.Owner(),
                      AddImage(card, "Icon", At(Anchor::Center, {0, 6}, {128, 128}), {.keepsAspect = true}),
                      AddText(card, "Text", At(Anchor::Bottom, {0, -4}, {180, 56}), TitleText("", 46))};
  AnimateUi(card, "reward");
  ThrowConfetti(cell, 14, 600);
  return view;
}

}  // namespace

void BuildLevelUpWindow(Object& window) {
  Canvas& canvas = AddCanvas(window, "lvlupRoot", SortOrder::kLevelUp);
  canvas.Owner().SetActive(false);
  AddBlocker(canvas, "bg", Color::Hex(0x5B2A93, 0.86f));
  AddImage(canvas, "flags", At(Anchor::Top, {0, 4}), Icon("Ui/bunting"));

  Element& stage = AddPanel(canvas, "stage", At(Anchor::Center, {0, 90}, {760, 380}));
  AddRays(stage, Sized({640, 640}));
  AddPortrait(stage, At(Anchor::Left, {-40, 10}, {430, 430}), "cheer");
  Image& ribbon = AddImage(stage, "ribbon", At(Anchor::TopRight, {0, -24}, {420, 84}), RibbonLook());
  AddText<MultiLangText>(ribbon, "title", Stretch({48, 48, 6, 20}), {"newLevel", TitleText("", 38)});
  Text& level = AddText(stage, "levelCap", At(Anchor::Right, {0, -30}, {420, 200}), TitleText("", 150));

  LayoutGroup& row = AddRow(canvas, "bountyRoot", At(Anchor::Center, {0, -205}, {900, 190}), {.spacing = 16});
  AddTappingHand(canvas).SetPlacement(At(Anchor::BottomRight, {-150, 170}, {1, 1}));
  // Stretches over the whole canvas, so the tap need not hit any visible button.
  Button& skip = WithSound(AddButton(canvas, "skip", Stretch()));

  Animator& animator = AnimateUi(canvas, "level_up");
  // `addCell` holds the row by reference, so the row has to live for as long as the handler may
  // call it.
  LevelUpHandler& handler = window.Add<LevelUpHandler>({
      .lvlupRoot = canvas.Owner(),
      .levelCap = level,
      .canvasAnimator = animator,
      .addCell = [&row] { return AddRewardCell(row); },
  });
  skip.Clicked().Subscribe(handler, [&handler] { handler.Skip(); });
  animator.OnEvent(handler, "level_up", [&stage] { ThrowConfetti(stage, 70, 1500); });
}

}  // namespace plumopal
