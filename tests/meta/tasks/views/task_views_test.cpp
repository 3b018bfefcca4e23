/*
 * Checks the widgets and texts that present daily tasks and rewards: the countdown, the tooltips,
 * the reward cell and the reward popup. The widgets are built by hand in an otherwise bare scene
 * and handed to the component under test, which is then judged by the texts, sprites and active
 * flags it leaves on them. RewardPopupTest also writes its own animator file, because closing the
 * popup depends on how long an animation lasts.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "engine/ui/widgets.h"
#include "meta/tasks/views/countdown_text.h"
#include "meta/tasks/views/daily_reward_description_view_controller.h"
#include "meta/tasks/views/daily_reward_popup.h"
#include "meta/tasks/views/task_detailed_description.h"
#include "meta/tasks/views/task_detailed_description_data.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using TaskViewsTest = EngineTest;

// The parts are hours, minutes and seconds without leading zeros, so 11109 seconds read "3:5:9".
// Exactly zero still counts as running. Only a negative span gives the padded "00:00:00", and a
// missing one gives dashes.
TEST_F(TaskViewsTest, ACountdownShowsPlainNumbersUntilItRunsOut) {
  const auto seconds = [](double count) { return TimeSpan::FromSeconds(count); };
  EXPECT_EQ(CountdownText(seconds(42)), "0:0:42");
  EXPECT_EQ(CountdownText(seconds(7)), "0:0:7");
  EXPECT_EQ(CountdownText(seconds(0)), "0:0:0");
  EXPECT_EQ(CountdownText(seconds(3 * 3600 + 5 * 60 + 9)), "3:5:9");
  EXPECT_EQ(CountdownText(seconds(-1)), "00:00:00");
  EXPECT_EQ(CountdownText(std::nullopt), "--:--");
}

TEST_F(TaskViewsTest, EveryRewardHasATooltipOfItsOwnAndOnlyFillingEveryNeedHasNone) {
  using namespace TaskDetailedDescriptionData;
  // A set drops duplicates, so its size matches the number of rewards only if no two of them share
  // a text.
  std::set<std::string_view> texts;
  for (const EnumMember<EDailyRewardType>& reward : MembersOf<EDailyRewardType>()) {
    EXPECT_FALSE(RewardText(reward.value).empty()) << reward.name;
    texts.insert(RewardText(reward.value));
  }
  EXPECT_EQ(texts.size(), MembersOf<EDailyRewardType>().size());
  EXPECT_FALSE(texts.contains(REWARD_NEED_TOILET)) << "no reward fills the toilet";
  EXPECT_EQ(RewardText(EDailyRewardType::NEED_SLEEP), REWARD_NEED_SLEEP);

  for (const EnumMember<EDailyTask>& task : MembersOf<EDailyTask>()) {
    // Comparing the two conditions checks both directions: the task of filling every need has no
    // text, and no other task lacks one.
    EXPECT_EQ(TaskText(task.value).empty(), task.value == EDailyTask::FILL_ALL_NEEDS) << task.name;
  }
}

TEST_F(TaskViewsTest, ATooltipOfFillingEveryNeedStaysEmptyAndTheCloseButtonRemovesIt) {
  Object& tooltip = Scene().AddChild("tooltip");
  Text& text = AddText(tooltip, "text", Stretch(), {});
  Button& close = AddButton(tooltip, "closeButton", Stretch());
  TaskDetailedDescription& description = tooltip.Add<TaskDetailedDescription>({close, text});
  RunFrames();

  // The flag chooses the side of the task to describe: true for what has to be done, false for
  // what it pays.
  description.ShowDescription({.Description = {.TaskType = EDailyTask::FILL_ALL_NEEDS}}, true);
  EXPECT_EQ(text.Value(), "");
  const DailyTask teeth{.Description = {.TaskType = EDailyTask::WASH_TEETH},
                        .Reward = {.RewardType = EDailyRewardType::TICKET}};
  description.ShowDescription(teeth, true);
  EXPECT_EQ(text.Value(), TaskDetailedDescriptionData::TASK_WASH_TEETH);
  description.ShowDescription(teeth, false);
  EXPECT_EQ(text.Value(), TaskDetailedDescriptionData::REWARD_TICKET);

  close.Clicked().Raise();
  RunFrames();
  EXPECT_EQ(Scene().TryFind("tooltip"), nullptr);
}

// SetReward accepts a bare reward as well as a whole task, whose reward it then shows. The same
// cell is used twice on purpose: the second call must clear what the first one left.
TEST_F(TaskViewsTest, ARewardCellShowsItsAmountOnlyAboveZeroAndAFoodByItsStoreIcon) {
  Object& cell = Scene().AddChild("cell");
  Image& image = AddImage(cell, "rewardImage", Stretch(), {});
  Text& amount = AddText(cell, "rewardAmountText", Stretch(), {});
  Object& background = AddPanel(cell, "rewardTextBG").Owner();
  auto& view = cell.Add<DailyRewardDescriptionViewController>({image, amount, background});

  view.SetReward(DailyReward{.RewardType = EDailyRewardType::COIN, .Amount = 120});
  EXPECT_EQ(amount.Value(), "120");
  EXPECT_TRUE(background.IsActive());

  MFoodItem carrot;
  carrot.Id = "carrot";
  view.SetReward(DailyTask{.Reward = {.RewardType = EDailyRewardType::FOOD, .FoodItem = carrot}});
  EXPECT_EQ(amount.Value(), "");
  // The coins switched the background on, so the food has to switch it off again.
  EXPECT_FALSE(background.IsActive());
  EXPECT_FALSE(amount.Owner().IsActive());
  EXPECT_EQ(image.CurrentSprite(), Resources::Load<Sprite>("StoreIcons/carrot"));
  // Two missing sprites would compare equal, so the line above proves nothing unless the icon was
  // really loaded.
  EXPECT_NE(image.CurrentSprite(), nullptr);
}

/// A popup built by hand, whose three animators close in half a second.
class RewardPopupTest : public EngineTest {
 protected:
  // The animator file must exist before the popup is built on it. Hide leads from "shown" to
  // "closing", which lasts 0.5 seconds and then passes on to "bg_closed" by itself. All three
  // animators share this file.
  void SetUp() override {
    UseOwnAssets().Write("closing.json", R"({
      "parameters": {"Hide": "trigger"},
      "start": "shown",
      "states": {"shown": {}, "closing": {"length": 0.5, "then": "bg_closed"}, "bg_closed": {}},
      "transitions": [{"from": "shown", "to": "closing", "when": ["Hide"]}]
    })");
    board = &Scene().AddChild("board");
    Object& object = Scene().AddChild("rewardPopup");
    Object& canvas = object.AddChild("canvas");
    canvas.SetActive(false);
    button = &AddButton(canvas, "button", Stretch());
    text = &AddText(canvas, "text", Stretch(), {});
    popup = &object.Add<DailyRewardPopup>({
        .canvas = canvas,
        .button = *button,
        .image = AddImage(canvas, "image", Stretch(), {}),
        .text = *text,
        .canvasAnimator = Animate(canvas, "closing"),
        .bgAnimator = Animate(AddPanel(canvas, "bg").Owner(), "closing"),
        .flagsAnimator = Animate(AddPanel(canvas, "flags").Owner(), "closing"),
    });
    RunFrames();
  }

  // Plain pointers to objects that belong to the scene. Once the popup has closed and its object
  // has left the scene, only the board may still be used.
  Object* board = nullptr;
  Button* button = nullptr;
  Text* text = nullptr;
  DailyRewardPopup* popup = nullptr;
};

TEST_F(RewardPopupTest, TheBoardComesBackOnlyOnceTheBackgroundHasClosed) {
  popup->ShowPopup({.RewardType = EDailyRewardType::CRYSTAL, .Amount = 5}, *board);
  EXPECT_FALSE(board->IsActive());
  // The amount is not there at once, so the test gives the count a second to arrive.
  RunSeconds(1);
  EXPECT_EQ(text->Value(), "5") << "the amount counts up to the reward";

  button->Clicked().Raise();
  // After 0.3 of the 0.5 seconds the closing animation is still running, so the board must stay
  // hidden and the popup must still exist.
  RunSeconds(0.3);
  EXPECT_FALSE(board->IsActive());
  EXPECT_NE(Scene().TryFind("rewardPopup"), nullptr);

  // Now 0.7 seconds have passed since the click, and the background has reached "bg_closed".
  RunSeconds(0.4);
  EXPECT_TRUE(board->IsActive());
  EXPECT_EQ(Scene().TryFind("rewardPopup"), nullptr);
}

TEST_F(RewardPopupTest, ARewardWithoutAnAmountShowsNoNumber) {
  popup->ShowPopup({.RewardType = EDailyRewardType::NEED_ALL}, *board);
  // The text is checked after every step, since a number that showed only for a moment would be
  // missed by a single look at the end.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    ASSERT_EQ(text->Value(), "");
  }
}

}  // namespace
}  // namespace plumopal::test
