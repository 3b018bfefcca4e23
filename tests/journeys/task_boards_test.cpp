/*
 * Plays the daily task board and the garden task board through the screen, from a known board
 * written to the save until its reward is paid and a new board takes its place. Each test launches
 * the game first and seeds the board afterwards, because seeding works on the running game's
 * state. Progress then comes from real play or straight from the progress tracker. Payment is
 * checked by comparing balances read before and after a tap. The chest's reward isn't known
 * beforehand, so it is compared with what the analytics file reports.
 */
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_survey.h"
#include "engine/ui/slider.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/farm_manager.h"
#include "farm/garden.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tasks/daily_tasks_data.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/child_room/toys_inventory.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using enum EDailyTaskDifficulty;

constexpr char kPopup[] = "closePopupButton";

/// What a reward can add to.
struct Belongings {
  int coins = 0;
  int crystals = 0;
  int tickets = 0;
  int xp = 0;
  int foods = 0;
  int clothes = 0;
  int toys = 0;

  // A gain is the difference between two of these snapshots, one taken before the tap and one
  // after it. The braced list fills the fields by position, so its order has to follow their
  // declaration.
  static Belongings Now() {
    const Profile& profile = GameManager::Profile();
    return {profile.Currency.Value(),
            profile.PremiumCurrency.Value(),
            profile.TicketCurrency.Value(),
            profile.Xp.Value(),
            GameManager::Inventory().Food.Count(),
            static_cast<int>(GameManager::Inventory().PurchasedItems.size()),
            static_cast<int>(ToysInventoryController::GetToys().size())};
  }
};

class TaskBoardsJourney : public JourneyTest {
 protected:
  // The pause lets whatever the tap started play out before the next check. Slower windows pass a
  // longer time of their own.
  void TapAndWait(std::string_view target, double seconds = 1.2) {
    player->Tap(target);
    player->Wait(seconds);
  }

  /// Lets the reward show, taps it away and waits for the board to return.
  void DismissPopup() {
    player->Wait(1.2);
    // The result is dropped on purpose: sounds from before the tap, such as the reward's own, must
    // not satisfy the check for the click below.
    player->TakeSounds();
    TapAndWait(kPopup);
    EXPECT_FALSE(Shows(kPopup));
    EXPECT_THAT(player->TakeSounds(), Contains("Sounds/Ui/tap")) << "the tap that dismisses it clicks";
  }

  static bool Shows(std::string_view target) { return drive::TryLocate(target).has_value(); }
  static Object& Named(std::string_view name) { return World::Current().Scene().Find(name); }
  // Cells count from 0 in the order FindAll returns them, which the tests rely on being the order
  // of TasksList. A cell the board doesn't have makes at() throw, so the test fails there.
  static Object& TakeButton(int cell) {
    return World::Current().Scene().FindAll("taskCells").at(cell)->Find("getRewardButton");
  }
  static bool CanTake(Object& button) { return button.Get<Button>()->IsInteractable(); }
  /// Where an element of the board is, as a target.
  static std::string Spot(const Object& element) {
    // Positions count y from the bottom of the screen and tap targets count it from the top, hence
    // the flip. On a screen 720 high an element centred at (300, 500) becomes "300,220".
    const Vec3 centre = element.Position();
    return fmt::format("{:.0f},{:.0f}", centre.x, Application::ScreenSize().y - centre.y);
  }

  /// The parameters of the last reward reported taken.
  nlohmann::json LastRewardReported() const {
    // Stays null when no such event was written, which callers have to check for. Each line is a
    // JSON document of its own, and a later match overwrites an earlier one, so the last reward in
    // the file wins.
    nlohmann::json last;
    std::istringstream lines(dataFolder.Read("analytics-1.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("event", "") == "dailyRewardTaken") last = event.at("parameters");
    }
    return last;
  }

  /// Whatever the reward reported last, the player has it now: money by its amount, an item as one more.
  void ExpectReportedRewardPaid(const Belongings& before) const {
    const nlohmann::json reported = LastRewardReported();
    // ASSERT leaves only this method, not the test that called it, but it keeps the lookups below
    // from running on a null value.
    ASSERT_FALSE(reported.is_null()) << "the reward is reported";
    const std::string type = reported.at("reward");
    // The amount is reported as text, so it is converted before being compared with a balance.
    const int amount = std::stoi(reported.at("amount").get<std::string>());
    const Belongings after = Belongings::Now();
    // Each pair holds what was gained and what was expected. With 100 coins before, 140 after and
    // a reported COIN reward of 40, the pair is {40, 40}. Items expect 1 whatever the amount says,
    // since one reward adds one entry.
    const std::map<std::string, std::pair<int, int>> gains = {
        {"COIN", {after.coins - before.coins, amount}},
        {"CRYSTAL", {after.crystals - before.crystals, amount}},
        {"TICKET", {after.tickets - before.tickets, amount}},
        {"EXP", {after.xp - before.xp, amount}},
        {"FOOD", {after.foods - before.foods, 1}},
        {"CLOTHES", {after.clothes - before.clothes, 1}},
        {"PREMIUM_CLOTHES", {after.clothes - before.clothes, 1}},
        {"TOY", {after.toys - before.toys, 1}},
    };
    // A type missing from the map has to be NEED_ALL. It adds nothing to the belongings, so the
    // need levels are checked instead, and an unknown new type fails here by name.
    if (const auto gain = gains.find(type); gain != gains.end()) {
      EXPECT_EQ(gain->second.first, gain->second.second) << type << " is paid as reported";
    } else {
      EXPECT_EQ(type, "NEED_ALL") << "the chest pays money, an item or every need";
      for (const ENeedType need : {ENeedType::TOILET, ENeedType::TIREDNESS, ENeedType::JOY, ENeedType::HUNGRY}) {
        EXPECT_NEAR(NeedsManager::Need(need).Level.Value(), ANeed::MaxLevel, 0.5) << "every need is filled";
      }
    }
  }

  /// To and fro across the target, with whatever is held.
  void Rub(std::string_view target, double seconds) {
    // The caller must have pressed something already, because this only moves. Rubbing for 6
    // seconds gives 6 / 0.2 = 30 strokes; rounding keeps a quotient a hair under 30 from losing
    // the last one.
    constexpr double kStrokeSeconds = 0.2;
    const Vec2 middle = drive::Locate(target);
    const float height = Application::ScreenSize().y;
    for (int stroke = 0; stroke < std::lround(seconds / kStrokeSeconds); ++stroke) {
      // Even strokes end 35 to the left of the middle and odd ones 35 to the right, so
      // neighbouring strokes cross the whole target. As in Spot, y is flipped to count from the
      // top.
      player->Move(fmt::format("{},{}", middle.x + (stroke % 2 ? 35 : -35), height - middle.y), kStrokeSeconds);
    }
  }
};

/// Three tasks that the journey plays through, each paying money of its own kind.
DailyTasksData SeedDailyBoard() {
  DailyTasksData board;
  // The board must count as newly made, or it could be taken for an expired one, and the chest's
  // waiting time is measured from this moment too.
  board.GenerationTime = Application::Now();
  // The order gives the cells their numbers: easy is 0, normal 1, hard 2. The amounts 40, 3 and 5
  // differ so that their texts can be told apart on the board, and the tests repeat them.
  board.TasksList = {
      {EASY, {.TaskType = EDailyTask::WASH_TEETH, .Amount = 1}, {.RewardType = EDailyRewardType::COIN, .Amount = 40}},
      {NORMAL,
       {.TaskType = EDailyTask::FILL_FUN_NEED, .Amount = 1},
       {.RewardType = EDailyRewardType::TICKET, .Amount = 3}},
      {HARD,
       {.TaskType = EDailyTask::PLAY_MINIGAME, .Amount = 1},
       {.RewardType = EDailyRewardType::CRYSTAL, .Amount = 5}},
  };
  // This board is put together by hand, so its tasks also have to be handed to the tracker that
  // counts their progress.
  for (const DailyTask& task : board.TasksList) DailyTaskProgressTracker::StartTaskTracking(task);
  DailyTasksData::SaveDailyTasks(board);
  return board;
}

TEST_F(TaskBoardsJourney, ThreeTasksPlayedPayOnceEachAndTheChestOpensAfterTheFirstMinute) {
  // Both needs start below full, so that brushing and playing have something to fill. Joy at 95 is
  // low enough for one game to bring it to 100.
  LaunchAs({.needs = {{ENeedType::TEETH, 0}, {ENeedType::JOY, 95}}, .level = 7});
  const DailyTasksData board = SeedDailyBoard();

  player->Open(SceneName::BATHROOM);
  // The brush stays held from here until Release, and the rubbing in between is what cleans the
  // teeth.
  player->Press("toothBrush");
  Rub("Teeth", 6);
  player->Release();
  player->Open(SceneName::LIVINGROOM);
  TapAndWait("gamesBtn");
  // Opening this one game serves two tasks, the one that fills joy and the one that plays a
  // minigame.
  TapAndWait("eggCatching");
  player->WaitForScene(SceneName::EGGS);
  EXPECT_NEAR(NeedsManager::Joy().Level.Value(), 100, 0.01) << "a game fills the joy that Plumo lacked";
  player->Open(SceneName::LIVINGROOM);

  player->Drag("1100,300", "200,300");  // Round to the notice board, beside the arcade.
  player->Wait(0.5);
  TapAndWait("noticeBoard");
  player->WaitForScene(SceneName::DAILY_TASKS);
  EXPECT_THAT(TextsOnScreen(), IsSupersetOf({"1/1", "40", "3", "5"}));
  // Each row reads only the balance its task pays into, so a reward paid in the wrong currency
  // fails the comparison.
  const struct {
    int cell;
    std::function<int()> balance;
    int amount;
  } rewards[] = {{0, [] { return Belongings::Now().coins; }, 40},
                 {1, [] { return Belongings::Now().tickets; }, 3},
                 {2, [] { return Belongings::Now().crystals; }, 5}};
  for (const auto& [cell, balance, amount] : rewards) {
    ASSERT_TRUE(CanTake(TakeButton(cell))) << "task " << cell << " was played";
    // The place is kept as coordinates because the button is hidden once its reward is taken, and
    // the second tap has to land on the same spot.
    const std::string spot = Spot(TakeButton(cell));
    const int before = balance();
    TapAndWait(spot);
    EXPECT_EQ(balance(), before + amount);
    DismissPopup();
    TapAndWait(spot);
    EXPECT_FALSE(Shows(kPopup));
    EXPECT_EQ(balance(), before + amount) << "a second tap pays nothing";
    EXPECT_FALSE(TakeButton(cell).IsActiveInHierarchy()) << "the task keeps only its ticked flag";
    // The bar counts rewards taken, so after cells 0, 1 and 2 it stands at 1, 2 and 3.
    EXPECT_EQ(Named("progressSlider").Get<ProgressBar>()->Value(), cell + 1);
  }
  for (const char* cup : {"easyCup", "mediumCup", "hardCup"}) EXPECT_TRUE(Shows(cup)) << cup;

  // Were the lifetime already over, the chest would be open and the checks of the shut chest below
  // would fail for a misleading reason. This stops the test with the real one.
  ASSERT_LT(Application::Now() - board.GenerationTime, DailyTasksData::DAILY_TASKS_DATA_LIFETIME)
      << "the journey must take the rewards within the chest's first minute";
  // The reference is used until the end of the test, which works because the board's scene isn't
  // left before the last tap.
  const Animator& chest = *Named("chestButton").Get<Animator>();
  EXPECT_FALSE(chest.GetBool("Opened"));
  TapAndWait("chestButton");
  EXPECT_TRUE(Shows("closeHelpButton")) << "a shut chest says how to open it";
  TapAndWait("closeHelpButton");

  // The limit of 70 seconds covers the whole first minute with some to spare.
  player->WaitUntil([&] { return chest.GetBool("Opened"); }, "the chest to open", 70);
  player->Wait(1.2);
  EXPECT_THAT(TextsOnScreen(), Contains("00:00:00"));
  NeedsManager::Hungry().Level.Set(40);  // So that a reward of every need shows.
  // Taken after the three task rewards, so that only what the chest pays counts as a gain.
  const Belongings before = Belongings::Now();
  TapAndWait("chestButton");
  EXPECT_TRUE(Shows(kPopup));
  ExpectReportedRewardPaid(before);
  DismissPopup();

  // Taking the chest's reward replaces the saved board at once, without the scene being reopened.
  const DailyTasksData next = *DailyTasksData::GetSavedDailyTasksData();
  EXPECT_GT(next.GenerationTime, board.GenerationTime);
  EXPECT_EQ(next.TasksList.size(), 3u);
  for (int cell = 0; cell < 3; ++cell) EXPECT_TRUE(TakeButton(cell).IsActiveInHierarchy()) << "a fresh task";
  EXPECT_FALSE(chest.GetBool("Opened"));
  EXPECT_EQ(Named("progressSlider").Get<ProgressBar>()->Value(), 0);

  TapAndWait("closeButton");
  player->WaitForScene(SceneName::LIVINGROOM);
}

// Takes the easy and the hard reward and leaves the normal one, so that the number of rewards
// taken and the cups they win no longer run in step.
TEST_F(TaskBoardsJourney, RewardsTakenOutOfOrderShowTheirOwnCupsOffTheBarThatCountsThem) {
  LaunchAs({.level = 7});
  SeedDailyBoard();
  // Both tasks need an amount of 1, so a single step each completes them without playing.
  for (const EDailyTask task : {EDailyTask::WASH_TEETH, EDailyTask::PLAY_MINIGAME}) {
    DailyTaskProgressTracker::AddProgress(task);
  }
  player->Open(SceneName::DAILY_TASKS);
  for (const int cell : {0, 2}) {
    ASSERT_TRUE(CanTake(TakeButton(cell)));
    TapAndWait(Spot(TakeButton(cell)));
    DismissPopup();
  }

  // Two rewards taken give 2, although the second came from the last cell: the bar shows how many,
  // the cups show which.
  EXPECT_EQ(Named("progressSlider").Get<ProgressBar>()->Value(), 2);
  EXPECT_TRUE(Shows("easyCup"));
  EXPECT_FALSE(Shows("mediumCup")) << "the normal reward is still on the board";
  EXPECT_TRUE(Shows("hardCup"));
  const Rect bar = *ScreenRectOf(Named("progressSlider"));
  for (const char* place : {"easyCupPlace", "mediumCupPlace", "hardCupPlace"}) {
    const Rect cup = *ScreenRectOf(Named(place));
    // Rectangles overlap only if they do so on both axes, and edges that merely touch don't count.
    // A bar from x 100 to 500 and a cup from 500 to 560 pass, since 500 < 500 is false.
    const bool overlaps =
        cup.min.x < bar.max.x && bar.min.x < cup.max.x && cup.min.y < bar.max.y && bar.min.y < cup.max.y;
    EXPECT_FALSE(overlaps) << place << " would read as a step of the bar";
  }
}

// An empty daily board is shown as it is, with no cells and an empty bar, while an empty garden
// board is swapped for one with three tasks.
TEST_F(TaskBoardsJourney, BoardsWithoutTasksOpenAndTheGardenOneGivesWayToANewBoard) {
  LaunchAs({.level = 7});
  DailyTasksData daily;
  daily.GenerationTime = Application::Now();
  DailyTasksData::SaveDailyTasks(daily);
  player->Open(SceneName::DAILY_TASKS);
  player->Wait(1);
  EXPECT_TRUE(World::Current().Scene().FindAll("taskCells").empty());
  EXPECT_EQ(Named("progressSlider").Get<ProgressBar>()->Value(), 0);

  DailyGrowTasksData grow;
  grow.GenerationTime = Application::Now();
  DailyGrowTasksData::SaveDailyGrowTasks(grow);
  player->Open(SceneName::DAILY_GROW_TASKS);
  player->Wait(1);
  EXPECT_EQ(World::Current().Scene().FindAll("taskCells").size(), 3u) << "a board that could never pay is replaced";
  EXPECT_EQ(DailyGrowTasksData::GetSavedDailyGrowTasksData()->TasksList.size(), 3u);
  EXPECT_FALSE(CanTake(Named("getRewardButton")));
}

/// Two harvests of carrots and one of tomatoes, for one reward of coins.
DailyGrowTasksData SeedGrowBoard() {
  // The result is dereferenced at once, so the id has to be one the game model knows.
  const auto seed = [](std::string_view id) { return *GameModel::GetSeedItem(std::string(id)); };
  DailyGrowTasksData board;
  board.GenerationTime = Application::Now();
  // The empty last braces leave the tasks without rewards, because this board pays once as a
  // whole. One carrot counts for both carrot tasks: after the first harvest they stand at 1/1 and
  // 1/2, after the second at 1/1 and 2/2.
  board.TasksList = {{EASY, {.Amount = 1, .SeedItem = seed("carrot")}, {}},
                     {NORMAL, {.Amount = 2, .SeedItem = seed("carrot")}, {}},
                     {HARD, {.Amount = 1, .SeedItem = seed("tomato")}, {}}};
  board.Reward = {.RewardType = EDailyRewardType::COIN, .Amount = 150};
  for (const DailyTask& task : board.TasksList) DailyTaskProgressTracker::StartTaskTracking(task);
  DailyGrowTasksData::SaveDailyGrowTasks(board);
  return board;
}

/// Ripe plants in the first beds, sown long ago.
void PresetRipePlants(std::initializer_list<std::string> plants) {
  auto& beds = GameManager::Inventory().BedParams;
  // Resets every bed before the first ones are planted, so nothing sown earlier remains. Listing
  // more plants than there are beds makes at() throw.
  beds.assign(FarmManager::GARDEN_BED_COUNT, GardenBedDynamicInfo().GetSaveParams());
  const DateTime sown = Application::Now().AddSeconds(-3 * 3600);
  std::size_t bed = 0;
  for (const std::string& plant : plants) beds.at(bed++).plantParams = {plant, sown, sown, sown, 180};
}

TEST_F(TaskBoardsJourney, HarvestsFinishTheGardenBoardWhichPaysOnceAndGivesWayAfterFourHours) {
  LaunchAs({.level = 7});
  FarmManager::SetTutorialCompleted();
  const DailyGrowTasksData board = SeedGrowBoard();
  // Set while the farm is still closed. The order puts the second carrot last, so the board can be
  // seen unfinished after two harvests.
  PresetRipePlants({"carrot", "tomato", "carrot"});
  // Pulls the ripe plant of the bed out, and sells it.
  const auto harvest = [this](int bed) {
    // The cups that ripe crops win are announced first.
    player->Wait(3);
    // The number of windows isn't fixed, so they are tapped away until none shows. The cap of 12
    // keeps a window that won't close from hanging the test.
    for (int taps = 0; taps < 12 && Shows("fullScreenTopButton"); ++taps) TapAndWait("fullScreenTopButton", 1.5);
    const std::string plant = fmt::format("bed{}/Plant", bed);
    const Vec2 point = drive::Locate(plant);
    player->Press(plant);
    // The target counts y from the top, so subtracting 200 more pulls the plant upwards. A plant
    // at y 300 on a screen 720 high starts at 420 from the top and ends at 220.
    player->Move(fmt::format("{:.0f},{:.0f}", point.x, Application::ScreenSize().y - point.y - 200), 0.3);
    player->Release();
    player->Wait(1);
    TapAndWait("toSell");
  };
  const auto openBoard = [this] {
    TapAndWait("dailyGrowTasksBtn");
    player->WaitForScene(SceneName::DAILY_GROW_TASKS);
    player->Wait(0.5);
  };
  TapAndWait("mapBtn");
  TapAndWait("farmMapBtn");
  player->WaitForScene(SceneName::FARM);
  harvest(0);
  harvest(1);

  openBoard();
  EXPECT_THAT(TextsOnScreen(), IsSupersetOf({"1/1", "1/2", "150"}));
  // Good only until the board is left. After the next visit the button is looked up again, because
  // the scene has been loaded anew.
  Object& take = Named("getRewardButton");
  EXPECT_FALSE(CanTake(take)) << "two tasks of three are done";
  TapAndWait("gardenButton");
  player->WaitForScene(SceneName::FARM);
  harvest(2);

  openBoard();
  EXPECT_THAT(TextsOnScreen(), Contains("2/2"));
  ASSERT_TRUE(CanTake(Named("getRewardButton")));
  const int coins = Belongings::Now().coins;
  TapAndWait("getRewardButton");
  EXPECT_EQ(Belongings::Now().coins, coins + 150);
  DismissPopup();
  TapAndWait("getRewardButton");
  EXPECT_FALSE(Shows(kPopup));
  EXPECT_EQ(Belongings::Now().coins, coins + 150) << "a second tap pays nothing";

  // The new board is already saved and shown while the scene stays open, so the button tapped
  // twice above now belongs to a board with no progress.
  const DailyGrowTasksData next = *DailyGrowTasksData::GetSavedDailyGrowTasksData();
  EXPECT_EQ(next.TasksList.size(), 3u);
  EXPECT_FALSE(CanTake(Named("getRewardButton"))) << "the new board starts from nothing";
  for (const DailyTask& task : next.TasksList) EXPECT_EQ(DailyTaskProgressTracker::GetTaskProgress(task), 0);

  TapAndWait("closeButton");
  player->WaitForScene(SceneName::FARM);
  player->Background();
  // Four hours and one minute, 14460 seconds, which takes the board just past its expiry.
  player->Foreground(4 * 3600 + 60);
  openBoard();
  const DailyGrowTasksData later = *DailyGrowTasksData::GetSavedDailyGrowTasksData();
  EXPECT_GT(later.GenerationTime, next.ExpiryTime()) << "an expired board gives way to a new one";
  TapAndWait("closeButton");
  player->WaitForScene(SceneName::FARM);
}

}  // namespace
}  // namespace plumopal::test
