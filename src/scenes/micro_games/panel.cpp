/*
 * Builds the overlay that the small games share: a card with the current game's icon between two
 * arrows, a score pill for each player and a close button. `MicroGamesUI` receives all of these
 * with the game roots and camera anchors, and owns the scores and the current game. The animations
 * are hooked up last, since they subscribe to that component's observables.
 */
#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "minigames/micro/micro_games_ui.h"
#include "pet/rooms/camera_controller.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/window_frame.h"
#include "scenes/micro_games/micro_games.h"

namespace plumopal {
namespace {

constexpr Vec2 kRound{88, 88};
constexpr Vec2 kScore{200, 80};
constexpr float kCard = 124;
/// Low enough that the mouse's ears stay clear at the far end of the court.
constexpr float kMargin = 16;

/// A number on a cream pill with the player's face.
Readout AddScore(UiParent parent, const std::string& name, const std::string& face, const Placement& placement) {
  // The wrapper around the pill is what the panel later receives as the score object, through the
  // pill's parent.
  Element& place = AddPanel(parent, name + "Object", placement);
  return AddReadout(place, name, "MicroGames/Icons/" + face, kScore);
}

/// Jumps at each point.
void Cheer(const Readout& readout, const Observable<int>& score) {
  // The pill's own animator is also the reactor, so a point that comes while the pill is not
  // running starts no jump.
  Animator& jump = AnimateUi(readout.pill, "score_pop");
  OnPoint(score, jump, [&jump] { jump.SetTrigger("Pop"); });
}

// `side` is -1 for left and 1 for right. The centre lies (124 + 88 + 24) / 2 = 118 from the
// card's, which leaves a gap of 12 between the card's edge at 62 and the button's at 74.
Button& AddArrow(UiParent parent, std::string name, float side) {
  Button& arrow =
      AddRoundButton(parent, std::move(name), At(Anchor::Center, {side * (kCard + kRound.x + 24) / 2, 0}, kRound),
                     Hue::Sky, "Ui/back");
  // Both arrows use the same left-pointing picture. Only the icon is turned, so the button's own
  // face keeps its orientation.
  if (side > 0) arrow.Owner().Find("icon").SetLocalRotation(FromEuler({0, 0, 180}));
  return arrow;
}

}  // namespace

MicroGamesUI& AddPanel(Object& scene, const MicroGameRoots& roots, Object& room, CameraController& camera) {
  Object& root = scene.AddChild("microgamesUI");
  Canvas& canvas = AddCanvas(root, "canvas", SortOrder::kDisplay);
  // Only the canvas is hidden. The component sits on `root`, which stays active.
  canvas.Owner().SetActive(false);

  // The width, 124 + 2 * 88 + 24 = 324, is just what the card, both arrows and the two gaps take
  // up, so a change to the offset in `AddArrow` has to be matched here.
  Element& chooser = AddPanel(canvas, "chooser", At(Anchor::Top, {0, -kMargin}, {kCard + 2 * kRound.x + 24, kCard}));
  Image& card = AddImage(chooser, "card", Sized(Vec2(kCard)), CardLook());
  Image& icon = AddImage(card, "gameIcon", Stretch(8), Icon(""));
  const Readout plumo = AddScore(canvas, "plumoScore", "plumo", At(Anchor::TopLeft, {kMargin + 36, -kMargin}, kScore));
  // The offset of -120 clears the close button, 88 wide, with a margin of 16 on each side of it.
  const Readout mouse =
      AddScore(canvas, "mouseScore", "mouse", At(Anchor::TopRight, {-2 * kMargin - kRound.x, -kMargin}, kScore));

  MicroGamesUI& panel = root.Add<MicroGamesUI>({
      .canvas = canvas.Owner(),
      .closeButton = AddRoundButton(canvas, "closeButton", At(Anchor::TopRight, {-kMargin, -kMargin}, kRound),
                                    Hue::Pink, "Ui/close"),
      .prevButton = AddArrow(chooser, "prevButton", -1),
      .nextButton = AddArrow(chooser, "nextButton", 1),
      .gameIcon = icon,
      .plumoScoreText = plumo.number,
      .mouseScoreText = mouse.number,
      .plumoScoreObject = plumo.pill.Owner().Parent(),
      .mouseScoreObject = mouse.pill.Owner().Parent(),
      .tennis = roots.tennis,
      .shooter = roots.shooter,
      .guitar = roots.guitar,
      .cameraController = camera,
      .tennisIcon = "MicroGames/Icons/tennis",
      .shooterIcon = "MicroGames/Icons/shooter",
      .guitarIcon = "MicroGames/Icons/guitar",
      .normalCameraAnchor = room.Find("cameraAnchor"),
      .tennisCameraAnchor = roots.tennis.Find("tennisCameraAnchor"),
  });
  Cheer(plumo, panel.plumoScore);
  Cheer(mouse, panel.mouseScore);
  Animator& pop = AnimateUi(card, "blink");
  panel.CurrentGame().Changed().Subscribe(pop, [&pop](MicroGamesUI::Microgame) { pop.SetTrigger("Blink"); });
  return panel;
}

}  // namespace plumopal
