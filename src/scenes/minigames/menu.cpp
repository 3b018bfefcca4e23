/*
 * Builds the menu in which the player picks a minigame. BuildMenu sets Plumo waving on a stage,
 * adds the music, and lays a canvas over it with a home button, a wallet and a grid.
 * MinigamesWindowHandler receives the list of games, the grid and DressCard as a callback, so the
 * cards themselves are not made here.
 */
#include "scenes/minigames/menu.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "core/constants/scene_name.h"
#include "minigames/menu/minigames_window_handler.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/window_frame.h"
#include "scenes/room_parts.h"
#include "scenes/start/title.h"

namespace plumopal {
namespace {

/// Wide enough to leave Plumo the middle of the stage, between two columns of cards.
constexpr Vec2 kCell{780, 286};

/// Each sways at a pace of its own.
void DressCard(Object& card) {
  // The card must already carry a Button, since the result of Get is used at once.
  WithSound(*card.Get<Button>());
  AnimateUi(card, "sway").SetSpeed(Random::Shared().Range(0.8f, 1.4f));
}

void BuildMenu(Object& scene) {
  AddStage(scene).plumo.Play("wave");
  AddMusic(scene, "home");

  Object& window = scene.AddChild("MinigamesWindowHandler");
  Canvas& canvas = AddCanvas(window, "Canvas", SortOrder::kDisplay);
  LayoutGroup& wallet = AddRow(canvas, "wallet", At(Anchor::Top, {12, -16}, {420, 56}), {.spacing = 44});
  // The grid measures twice kCell, 1560 by 572 units, which is two lanes of two cells and matches
  // the four games listed. The last entry carries SCENE_NAME_URL_HACK in place of a scene's name.
  window.Add<MinigamesWindowHandler>({
      .closeBtn = AddRoundButton(canvas, "closeBtn", At(Anchor::TopLeft, {12, -10}), Hue::Amber, "Ui/Hud/home"),
      .minigames = {{"blockBreaker", SceneName::ARCANOID, "Minigames/Previews/block_breaker"},
                    {"eggCatching", SceneName::EGGS, "Minigames/Previews/eggs"},
                    {"runner", SceneName::RUNNER, "Minigames/Previews/runner"},
                    {"webGame", MinigamesWindowHandler::SCENE_NAME_URL_HACK, "Minigames/Previews/web"}},
      .content = AddGrid(canvas, "content", At(Anchor::Center, {0, -40}, kCell * 2.0f), kCell, {.lanes = 2}).Owner(),
      .dressButton = DressCard,
      .coinsCounter = AddReadout(wallet, "coinsCounter", "Currency/normal", {164, 56}).number,
      .crystalsCounter = AddReadout(wallet, "crystalsCounter", "Currency/premium", {164, 56}).number,
  });
}

}  // namespace

SceneDefinition MinigamesMenuScene() { return DefineRoom(SceneName::MINIGAMES, "Rooms/stage", BuildMenu); }

}  // namespace plumopal
