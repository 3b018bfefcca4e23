/*
 * Builds the trophy room and wires its parts into one AchievementViewsManager. The background
 * canvas also carries the podium and the recipe, while the cabinet, the purchase window and the
 * title buttons have canvases of their own, stacked by sort order. Each builder adds the component
 * that runs its part and returns it. The recipe is built early because both the purchase window
 * and the manager need it.
 */
#include "engine/animation/animator.h"
#include "core/ui/localized_text.h"
#include "meta/achievements/achievement_buy_help.h"
#include "meta/achievements/achievement_help_view.h"
#include "meta/achievements/achievement_view.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/achievements/achievements.h"
#include "meta/widgets/price_button.h"
#include "scenes/achievements/achievements.h"
#include "scenes/achievements/cup.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/price.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// From the bottom of the screen up to where the furniture stands.
constexpr float kFloor = 14;
// In front of the room, and behind the game's messages.
constexpr int kCabinetOrder = SortOrder::kWindows + 1;
// Above the cabinet, and also above the podium and the recipe, which are drawn on the background
// canvas.
constexpr int kModalOrder = SortOrder::kWindows + 2;
// One above the purchase window, so the close and back buttons are not covered by it.
constexpr int kButtonsOrder = SortOrder::kWindows + 3;

// The returned object becomes the parent of the podium and the recipe, so switching it off hides
// them too. The cabinet hangs from `views` and is not affected.
Object& AddBackground(Object& views) {
  Canvas& canvas = AddCanvas(views, "background", SortOrder::kWindows);
  constexpr float kPanelling = 250;
  Element& wall = AddPanel(canvas, "wall");
  wall.SetOpaque(true);
  // The wallpaper stops at 248 and the panelling reaches 250, an overlap of 2 that keeps a gap
  // from showing at the seam.
  AddImage(wall, "wallpaper", Stretch({.bottom = kPanelling - 2}), {.sprite = "Ui/Cups/wallpaper"});
  AddImage(wall, "panelling", Along(Anchor::Bottom, kPanelling), {.sprite = "Ui/Cups/panelling"});
  AddImage(canvas, "flags", At(Anchor::Top, {0, 4}), Icon("Ui/bunting"));
  AnimateUi(canvas, "Cups/room");
  return canvas.Owner();
}

/// One of the room's screens, which pops up when it is activated.
Element& AddScreen(Object& parent, std::string name) {
  // With the pivot at the bottom, any scaling starts from the edge where the furniture stands.
  Element& screen = AddPanel(parent, std::move(name), Stretch().PivotAt(Anchor::Bottom));
  AnimateUi(screen, "Cups/screen");
  return screen;
}

// Any side but Left counts as right. Left gives an offset of -128 and right one of 128, which puts
// the button's centre outside the cabinet's content.
Button& AddPageButton(Element& cabinet, std::string name, Anchor side) {
  const float outwards = side == Anchor::Left ? -1 : 1;
  Button& button =
      AddRoundButton(cabinet, std::move(name), At(side, {outwards * 128, 0}, {104, 104}), Hue::Lime, "Ui/play");
  // One arrow picture serves both ways: a scale of -1 mirrors it for the left. Only the icon is
  // flipped, not the button.
  button.Owner().Find("icon").SetLocalScale({outwards, 1, 1});
  return button;
}

Achievements& AddCabinet(Object& views) {
  constexpr Vec2 kCell{196, Achievements::kShelfHeight};
  constexpr float kWidth = Achievements::kCupsPerShelf * kCell.x + 20;
  Object& list = views.AddChild("achievementList");
  Canvas& canvas = AddCanvas(list, "Canvas", kCabinetOrder);
  // One shelf tall to begin with, its lower edge at 14 + 48 = 62. The frame and the grid stretch
  // with it and the page buttons hold on to its sides, so a change of its height carries them
  // along.
  Element& content = AddPanel(AddScreen(canvas.Owner(), "cabinet"), "content",
                              At(Anchor::Bottom, {0, kFloor + 48}, {kWidth, kCell.y}));

  // Shelves are measured down from the content's top: row 2 starts two shelf heights below it.
  const auto addShelf = [&content, kCell](std::string name, float row) -> Object& {
    return AddImage(content, std::move(name), At(Anchor::Top, {0, -row * kCell.y}, {kWidth, kCell.y}),
                    {.sprite = "Ui/Cups/shelf"})
        .Owner();
  };
  addShelf("topShelf", 0);
  addShelf("middleShelf", 1);
  Object& bottomShelf = addShelf("bottomShelf", 2);
  // Negative margins carry the frame beyond the content on every side.
  AddImage(content, "frame", Stretch({-40, -40, -90, -56}),
           {.sprite = "Ui/Cups/cabinet", .border = {.top = 130, .bottom = 80}});
  Image& ribbon = AddImage(content, "ribbon", At(Anchor::Top, {0, 80}, {400, 84}), RibbonLook());
  AddText<MultiLangText>(ribbon, "title", Stretch({48, 48, 6, 20}), {"myCups", TitleText("", 38)});
  // The grid fills the same area as the shelves and its cells are as tall as they are, so each row
  // of cups falls on a shelf. Change the cell and the shelf height together.
  LayoutGroup& grid = AddGrid(content, "achievLayoutGgoup", Stretch(), kCell,
                              {.lanes = Achievements::kCupsPerShelf, .align = Anchor::Top});

  // The component sits on `list`, above the canvas that it receives as its actor, so switching the
  // canvas off leaves the component's own object active.
  return list.Add<Achievements>({
      .actor = canvas.Owner(),
      .left = AddPageButton(content, "left", Anchor::Left),
      .right = AddPageButton(content, "right", Anchor::Right),
      .content = content,
      .bottomShelf = bottomShelf,
      .addCup = [&grid]() -> AchievementCup& {
        // No cup exists until this callback is called. It refers to the layout group itself and
        // not to a local, so it still works after AddCabinet has returned, for as long as the grid
        // lives.
        return AddCup(grid, "achievements", At(Anchor::Bottom, {0, 24}, {188, 188}));
      },
  });
}

AchievementView& AddPodium(Object& room) {
  Element& view = AddScreen(room, "achievementView");
  // `metal` completes both the step's sprite and the cup's name, so its spelling must match the
  // picture: "Gold" gives "step_Gold" and "achievementGold". `height` is where the cup stands on
  // its step.
  const auto addStep = [&view](const std::string& metal, float x, float height) -> AchievementCup& {
    Image& step = AddImage(view, "step", At(Anchor::Bottom, {x, kFloor}), Icon("Ui/Cups/step_" + metal));
    AddRays(AddPanel(step, "glow", At(Anchor::Bottom, {0, height + 20}, {300, 300})), Sized({430, 430}), kWhite);
    return AddCup(step, "achievement" + metal, At(Anchor::Bottom, {0, height}, {300, 300}));
  };
  // Steps 330 apart leave 30 between cups 300 wide.
  return view.Owner().Add<AchievementView>({
      .achievementBronze = addStep("Bronze", -330, 160),
      .achievementSilver = addStep("Silver", 0, 220),
      .achievementGold = addStep("Gold", 330, 280),
  });
}

// The name is a prefix: "help0" makes "help0Button" and "help0Icon". The picture returned as
// `back` is the button's own, and the icon lies over it, inset by 34 to 152 of the button's 220.
AchievementHelpView::Hint AddHint(Image& board, const std::string& name, float x) {
  Button& button =
      AddButton(board, name + "Button", At(Anchor::Center, {x, 4}, {220, 220}), {.sprite = "Ui/Cups/secret"});
  Image& icon = AddImage(button, name + "Icon", Stretch(34), Icon("Ui/Cups/medallion"));
  Animator& animator = AnimateUi(WithSound(button), "Cups/hint");
  // The confetti comes from this hint's own button, which the callback holds by reference.
  animator.OnEvent(animator, "purchase", [&button] { ThrowConfetti(button, 24, 800); });
  return {.button = button, .back = button.Owner().Get<Image>(), .icon = icon, .animator = animator};
}

/// Reads as a sum: one seed plus the other makes the hybrid.
AchievementHelpView& AddRecipe(Object& room) {
  // The parts are spaced by hand along the board. The plus at -218 is midway between the hints at
  // -376 and -60; the arrow at 112 stands in the gap between the second hint's edge at 50 and the
  // cup's at 180. Moving one part means moving its neighbours.
  Element& view = AddScreen(room, "achievementHelper");
  Image& board = AddImage(view, "board", Sized({1080, 420}), PanelLook());
  AddText<MultiLangText>(AddRibbon(board, 520), "text", Stretch(), {"secretRecipe", TitleText("", 36)});
  AddImage(board, "plus", At(Anchor::Center, {-218, 4}), Icon("Ui/Cups/plus"));
  AddImage(board, "arrow", At(Anchor::Center, {112, 4}), Icon("Ui/Cups/arrow"));
  AddRays(AddPanel(board, "glow", At(Anchor::Center, {330, 10}, {1, 1})), Sized({400, 400}));
  return view.Owner().Add<AchievementHelpView>({
      .achievement = AddCup(board, "achievement", At(Anchor::Center, {330, 4}, {300, 300})),
      .hints = {AddHint(board, "help0", -376), AddHint(board, "help1", -60)},
  });
}

AchievementBuyHelp& AddBuyModal(Object& views, AchievementHelpView& helpView) {
  Object& modal = views.AddChild("achievementBuyModal");
  const WindowFrame frame = AddWindowFrame(modal, {560, 440}, kModalOrder);
  // With the frame's canvas on, the window is shown or hidden through `modal` alone.
  frame.canvas.Owner().SetActive(true);
  AddWallet(frame.canvas);
  AddText<MultiLangText>(AddRibbon(frame.panel, 420), "text", Stretch(), {"buyHint", TitleText("", 34)});
  Element& picture = AddPanel(frame.panel, "picture", At(Anchor::Center, {0, 14}, {230, 230}));
  AddRays(picture, Sized({360, 360}));
  // Only the magnifier bobs; the rays belong to the panel behind it and stay still.
  AnimateUi(AddImage(picture, "magnifier", Stretch(), Icon("Ui/Cups/magnifier")), "bob");
  PriceButton& buy = AddPriceButton(frame.panel, "buyButton", At(Anchor::Bottom, {0, -18}, {240, kButtonHeight}));
  return modal.Add<AchievementBuyHelp>({
      .helpView = helpView,
      .closeButton = AddCloseButton(frame.panel, "closeButton"),
      .buyButton = buy,
      .refusal = AnimateUi(buy, "Cups/refusal"),
  });
}

}  // namespace

// No screen is switched off here, so which one shows first is left to the manager's side. The
// canvas of the title buttons is created before the cabinet and the purchase window, yet lies
// above them: the sort order decides, not the order of creation.
AchievementViewsManager& AddAchievementViews(Object& hud) {
  Object& views = hud.AddChild("achievementsViews");
  Object& room = AddBackground(views);
  AchievementHelpView& recipe = AddRecipe(room);
  Canvas& buttons = AddCanvas(views, "titleButtons", kButtonsOrder);
  return views.Add<AchievementViewsManager>({
      .background = room,
      .closeButton =
          AddRoundButton(buttons, "closeButton", At(Anchor::TopRight, {-14, -14}, {96, 96}), Hue::Pink, "Ui/close"),
      .backButton =
          AddRoundButton(buttons, "backButton", At(Anchor::TopLeft, {14, -14}, {96, 96}), Hue::Sky, "Ui/back"),
      .achievementList = AddCabinet(views),
      .achievementView = AddPodium(room),
      .achievementHelper = recipe,
      .achievementBuyModal = AddBuyModal(views, recipe),
  });
}

}  // namespace plumopal
