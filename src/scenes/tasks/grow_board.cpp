/*
 * Builds the farm's task board as a tree of UI objects and hands the parts to two controllers, one
 * for the board and one for each task cell. DailyGrowTasksScene only passes on BuildGrowBoard;
 * when that runs, it lays out the board and gives DailyGrowViewController the empty row together
 * with BuildGrowTaskCell. No cell is made here: the controller holds the builder and the parent to
 * put cells in.
 */
#include "engine/animation/animator.h"
#include "core/constants/scene_name.h"
#include "core/ui/localized_text.h"
#include "farm/tasks/views/daily_grow_task_view_controller.h"
#include "farm/tasks/views/daily_grow_view_controller.h"
#include "meta/tasks/views/daily_reward_description_view_controller.h"
#include "scenes/kit/window_frame.h"
#include "scenes/room_parts.h"
#include "scenes/tasks/board_parts.h"
#include "scenes/tasks/tasks.h"

namespace plumopal {
namespace {

// Also sets the size of the row in BuildGrowBoard, so a new width here moves the whole board's
// layout.
constexpr Vec2 kCell{250, 300};

// Fills one empty object passed in by the caller. The root gets its fixed size first, and the card
// then stretches over it.
void BuildGrowTaskCell(Object& cell) {
  cell.Add<Element>(Sized(kCell));
  Image& card = AddImage(cell, "card", Stretch(), {.sprite = "Ui/Tasks/frame_easy", .border = Margins::All(64)});
  Button& crop = WithSound(AddButton(card, "getTaskDescriptionButton", At(Anchor::Top, {0, -30}, {180, 180})));
  Image& picture = AddImage(crop, "taskImage", Stretch(), Icon(""));
  AddImage(picture, "growIndicator", At(Anchor::BottomRight, {14, -4}, {72, 72}), Icon("Ui/Tasks/grow"));
  Image& plaque = AddImage(card, "progress", At(Anchor::Bottom, {0, 26}, {150, 56}),
                           {.sprite = "Ui/Hud/counter", .border = {26, 26}, .blocksPointer = false});
  // The progress text stays on one line: the plaque is 150 wide and the margins take 14 on each
  // side, which leaves 122.
  Text::Setup progress = BodyText("", 34);
  progress.bold = true;
  progress.wraps = false;
  Image::Setup done = Icon("Ui/check");
  done.color = kDoneGreen;
  Image& tick = AddImage(card, "doneMark", At(Anchor::TopRight, {18, 18}, {84, 84}), done);
  AnimateUi(tick, "Tasks/cup_mark");

  // The plus button, the text and the tooltip anchor are created inside this initializer, in the
  // order written. BuildTooltip is passed uncalled.
  cell.Add<DailyGrowTaskViewController>({
      .addTaskProgress =
          AddRoundButton(card, "addTaskProgress", At(Anchor::BottomRight, {20, -10}, {64, 64}), Hue::Sky, "Ui/plus"),
      .getTaskDescriptionButton = crop,
      .taskImage = picture,
      .taskText = AddText(plaque, "taskText", Stretch({14, 14, 4, 6}), progress),
      .taskTooltipAnchor = AddPanel(crop, "taskTooltipAnchor", Sized({1, 1})).Owner(),
      .doneMark = tick.Owner(),
      .tooltip = BuildTooltip,
  });
}

void BuildGrowBoard(Object& scene) {
  AddMusic(scene, "farm");
  Canvas& canvas = AddCanvas(scene, "Canvas", kBoardOrder);
  AddBackdrop(canvas, "garden_backdrop", "garden_board");
  AddTitle(canvas, "growTasksTitle");
  // Room for exactly three cells: 3 x 250 plus two gaps of 30 makes 810. A fourth cell needs a
  // wider row.
  LayoutGroup& cells = AddRow(canvas, "contentParent", OnBoard({0, 50}, {3 * kCell.x + 60, kCell.y}), {.spacing = 30});

  // The one reward of the whole board, with the way to take it.
  Image& prize = AddImage(canvas, "prize", OnBoard({0, 14 + 90 - kDesignSize.y / 2}, {560, 180}), PanelLook());
  Button& help = WithSound(AddButton(prize, "rewardHelpButton", At(Anchor::Left, {36, 0}, {140, 140})));
  // BuildRewardCell has to leave a DailyRewardDescriptionViewController on this object, because
  // the controller's setup below dereferences the result of Get without a check.
  Object& reward = help.Owner().AddChild("rewardDescription", BuildRewardCell);
  Text& time = AddTimer(prize, At(Anchor::TopRight, {-30, -26}, {190, 54}));
  Button& take =
      AddPillButton(prize, "getRewardButton", At(Anchor::BottomRight, {-30, 26}, {220, kButtonHeight}), Hue::Lime);
  AddLabel<MultiLangText>(take, {"taskTake", TitleText("", 36)});
  BounceWhileReady(take);

  // Added last, since it takes references to the parts above. The cell, the popup and the tooltip
  // go in as builders, not as finished objects.
  scene.Add<DailyGrowViewController>({
      .canvas = canvas.Owner(),
      .contentParent = cells.Owner(),
      .closeButton =
          AddRoundButton(canvas, "closeButton", At(Anchor::TopRight, {-14, -14}, {96, 96}), Hue::Pink, "Ui/close"),
      .rebuildButton =
          AddRoundButton(canvas, "rebuildButton", At(Anchor::TopLeft, {14, -14}, {96, 96}), Hue::Amber, "Ui/rebuild"),
      .timeText = time,
      .rewardDescription = *reward.Get<DailyRewardDescriptionViewController>(),
      .getRewardButton = take,
      .gardenButton =
          AddRoundButton(canvas, "gardenButton", At(Anchor::BottomLeft, {14, 14}, {104, 104}), Hue::Teal, "Ui/Hud/map"),
      .rewardHelpButton = help,
      .rewardTooltipAnchor = AddPanel(help, "rewardTooltipAnchor", At(Anchor::Top, {0, -20}, {1, 1})).Owner(),
      .taskCell = BuildGrowTaskCell,
      .rewardPopup = BuildRewardPopup,
      .rewardTooltip = BuildTooltip,
  });
}

}  // namespace

SceneDefinition DailyGrowTasksScene() { return {SceneName::DAILY_GROW_TASKS, BuildGrowBoard, {}}; }

}  // namespace plumopal
