/*
 * Builds the board of daily tasks: a row for the task cards above a panel with the cups, the
 * progress bar and the chest. BuildDailyBoard makes the fixed parts first, then adds the
 * DailyViewController with references to them. Cards and popups are passed on as functions
 * instead, so that they can be built when they are needed. A card's own controller gets the
 * builders of its descriptions, popup and tooltip in the same way.
 */
#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/ui/localized_text.h"
#include "meta/tasks/views/daily_task_description_view_controller.h"
#include "meta/tasks/views/daily_task_view_controller.h"
#include "meta/tasks/views/daily_view_controller.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/window_frame.h"
#include "scenes/room_parts.h"
#include "scenes/tasks/board_parts.h"
#include "scenes/tasks/tasks.h"

namespace plumopal {
namespace {

// All of it fits on the cork of the backdrop, which is 886x547 on the smallest canvas.
constexpr Vec2 kCell{270, 350};
// The bar ends at 44 + 276 + 32 + 340 = 692 of the panel's 880, 32 short of the chest, which
// begins at 880 - 6 - 150 = 724.
constexpr float kBarWidth = 340;
/// Clear of the pin in the cork at the left.
constexpr float kShelfLeft = 44;
constexpr float kCupPlace = 84;

/// The picture of what the task asks for, with its progress on a plaque below.
void BuildTaskDescription(Object& cell) {
  cell.Add<Element>(Stretch());
  Image& image = AddImage(cell, "image", Stretch(Margins::All(6)), Icon(""));
  // Both indicators take the same corner, so they would overlap if shown together.
  const auto badge = [&cell](std::string name, std::string sprite) -> Object& {
    return AddImage(cell, std::move(name), At(Anchor::BottomRight, {16, -4}, {64, 64}), Icon(std::move(sprite)))
        .Owner();
  };
  Image& plaque = AddImage(cell, "progress", At(Anchor::Bottom, {0, -54}, {124, 50}),
                           {.sprite = "Ui/Hud/counter", .border = {26, 26}, .blocksPointer = false});
  Text::Setup progress = BodyText("", 30);
  progress.bold = true;
  progress.wraps = false;
  cell.Add<DailyTaskDescriptionViewController>({
      .image = image,
      .text = AddText(plaque, "text", Stretch({14, 14, 4, 6}), progress),
      .growIndicator = badge("growIndicator", "Ui/Tasks/grow"),
      .eatIndicator = badge("eatIndicator", "Ui/Tasks/eat"),
  });
}

void BuildTaskCell(Object& cell) {
  cell.Add<Element>(Sized(kCell));
  // What is left of a card once its reward is taken: its place, ticked. The card hides both while it shows.
  Image& place = AddImage(cell, "place", Stretch(16),
                          {.sprite = "Ui/card", .color = kWhite.WithAlpha(0.45f), .border = Margins::All(32)});
  Image::Setup tick = Icon("Ui/check");
  tick.color = kDoneGreen;
  AddImage(place, "doneMark", At(Anchor::Center, {0, 0}, {150, 150}), tick);
  // Starts with the pictures of the easy difficulty; the controller holds the frame, the flag and
  // the cup and can change them.
  Image& frames =
      AddImage(cell, "framesImage", Stretch(), {.sprite = "Ui/Tasks/frame_easy", .border = Margins::All(64)});
  Image& flag = AddImage(cell, "flagImage", At(Anchor::TopLeft, {-26, 30}, {110, 110}), Icon("Ui/Tasks/flag_easy"));
  Image& cup = AddImage(cell, "cupImage", At(Anchor::TopRight, {12, 22}, {84, 84}), Icon("Ui/Tasks/cup_easy"));

  // The buttons are children of the frame, so hiding it takes them along and leaves the ticked
  // place, a sibling, in view.
  Button& task = WithSound(AddButton(frames, "getTaskDescriptionButton", At(Anchor::Top, {0, -40}, {144, 144})));
  Button& reward =
      WithSound(AddButton(frames, "getRewardDescriptionButton", At(Anchor::BottomLeft, {16, 16}, {110, 110})));
  Button& take = AddPillButton(frames, "getRewardButton", At(Anchor::BottomRight, {-16, 32}, {118, 78}), Hue::Lime);
  AddLabel<MultiLangText>(take, {"taskTake", TitleText("", 32)});
  BounceWhileReady(take);
  Button& add = AddRoundButton(frames, "addButton", At(Anchor::Right, {22, 40}, {64, 64}), Hue::Sky, "Ui/plus");

  // Descriptions, popup and tooltip are functions, to be run on an object of the controller's. A
  // tooltip's bubble points at its parent, so it belongs under one of the tooltip anchors, which
  // are single points on the two buttons.
  cell.Add<DailyTaskViewController>({
      .getRewardButton = take,
      .getTaskDescriptionButton = task,
      .getRewardDescriptionButton = reward,
      .addButton = add,
      .taskDescriptionAnchor = AddPanel(task, "taskDescriptionAnchor").Owner(),
      .rewardDescriptionAnchor = AddPanel(reward, "rewardDescriptionAnchor").Owner(),
      .taskTooltipAnchor = AddPanel(task, "taskTooltipAnchor", Sized({1, 1})).Owner(),
      .rewardTooltipAnchor = AddPanel(reward, "rewardTooltipAnchor", Sized({1, 1})).Owner(),
      .flagImage = flag,
      .cupImage = cup,
      .framesImage = frames,
      .taskDescription = BuildTaskDescription,
      .rewardDescription = BuildRewardCell,
      .rewardPopup = BuildRewardPopup,
      .tooltip = BuildTooltip,
  });
}

/// The place of a difficulty's cup on the shelf, where a faint cup waits for the real one, which stands in it once
/// that reward is taken, in whichever order the rewards are.
Object& AddCupPlace(LayoutGroup& shelf, const std::string& difficulty) {
  Image& place = AddImage(shelf, "cupPlace", Sized(Vec2(kCupPlace)), Icon("Ui/Tasks/slot"));
  const std::string picture = "Ui/Tasks/cup_" + difficulty;
  Image::Setup faint = Icon(picture);
  faint.color = kWhite.WithAlpha(0.3f);
  // The slot is 84 wide, so the faint cup gets 56 and the real one 68, enough to cover it.
  AddImage(place, difficulty + "CupPlace", Stretch(14), faint);
  Image& cup = AddImage(place, difficulty + "Cup", Stretch(8), Icon(picture));
  AnimateUi(cup, "Tasks/cup_mark");
  return cup.Owner();
}

// References to parts that the scene owns, gathered for the controller's setup.
struct Chest {
  Button& button;
  Animator& animator;
  Text& time;
  Object& help;
};

Chest AddChest(Element& progress) {
  Button& button = WithSound(AddButton(progress, "chestButton", At(Anchor::Right, {-6, 4}, {150, 150})));
  // Negative margins reach past the button: 150 wide, it gets a glow of 250 and rays of 290.
  Image& glow = AddImage(button, "chestGlow", Stretch(-50), Icon("Ui/Tasks/chest_glow"));
  AddRays(glow, Stretch(-20));
  AddImage(button, "chestClosed", Stretch(), Icon("Ui/Tasks/chest_closed"));
  Image& open = AddImage(button, "chestOpen", Stretch(), Icon("Ui/Tasks/chest_open"));
  Animator& animator = Animate(button.Owner(), "Animators/Ui/Tasks/chest");
  // Tied to the animation's event and not to the tap, so the sound and the confetti keep time with
  // the graph.
  animator.OnEvent(animator, "chest_open", [&open] {
    SoundManager::PlaySfx("Sounds/Meta/chest_open");
    ThrowConfetti(open, 30, 800);
  });
  // A single point near the chest's top for the bubble's tail; the bubble itself stays hidden
  // until its object is made active.
  Object& helpAnchor = AddPanel(button, "helpAnchor", At(Anchor::Top, {0, -16}, {1, 1})).Owner();
  return {.button = button,
          .animator = animator,
          .time = AddTimer(button, At(Anchor::Bottom, {0, -22}, {168, 50})),
          .help = AddHelpBubble(helpAnchor, "chestHelp")};
}

void BuildDailyBoard(Object& scene) {
  AddMusic(scene, "home");
  Canvas& canvas = AddCanvas(scene, "Canvas", kBoardOrder);
  AddBackdrop(canvas, "backdrop", "board");
  AddTitle(canvas, "dailyTasksTitle");
  // Three cells and two gaps of 24 make 858. The row reaches down to 66 - 175 = -109, just above
  // the progress panel, whose top is at -192 + 80 = -112.
  LayoutGroup& cells = AddRow(canvas, "contentParent", OnBoard({0, 66}, {3 * kCell.x + 48, kCell.y}), {.spacing = 24});

  // The shelf of cups, and the bar that counts the rewards taken towards the chest.
  Element& progress = AddPanel(canvas, "progress", OnBoard({0, -192}, {880, 160}));
  LayoutGroup& shelf = AddRow(progress, "cupShelf",
                              At(Anchor::Left, {kShelfLeft, 0}, {3 * kCupPlace + 2 * 12, kCupPlace}), {.spacing = 12});
  // Made in the order they stand in the row, from easy to hard.
  Object& bronze = AddCupPlace(shelf, "easy");
  Object& silver = AddCupPlace(shelf, "medium");
  Object& gold = AddCupPlace(shelf, "hard");
  ProgressBar& bar =
      AddProgressBar(progress, "progressSlider",
                     At(Anchor::Left, {kShelfLeft + 3 * kCupPlace + 2 * 12 + 32, 0}, {kBarWidth, 44}), BarLook());
  const Chest chest = AddChest(progress);

  scene.Add<DailyViewController>({
      .canvas = canvas.Owner(),
      .contentParent = cells.Owner(),
      .closeButton =
          AddRoundButton(canvas, "closeButton", At(Anchor::TopRight, {-14, -14}, {96, 96}), Hue::Pink, "Ui/close"),
      .rebuildButton =
          AddRoundButton(canvas, "rebuildButton", At(Anchor::TopLeft, {14, -14}, {96, 96}), Hue::Amber, "Ui/rebuild"),
      .timeText = chest.time,
      .chestButton = chest.button,
      .chestHelpWindow = chest.help,
      .chestAnimator = chest.animator,
      .taskCell = BuildTaskCell,
      .rewardPopup = BuildRewardPopup,
      .bronzeCup = bronze,
      .silverCup = silver,
      .goldCup = gold,
      .progressSlider = bar,
  });
}

}  // namespace

// Hands over the builder without running it, so this call creates no objects.
SceneDefinition DailyTasksScene() { return {SceneName::DAILY_TASKS, BuildDailyBoard, {}}; }

}  // namespace plumopal
