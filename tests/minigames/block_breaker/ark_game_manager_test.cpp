/*
 * Plays the block breaker through a scripted player and bot, and checks the rules of the game
 * around the ball: levels, lives, score, bonuses and the pause. Most tests open a field drawn as
 * rows of characters, bring about one situation by launching, moving or granting a bonus, let time
 * run and then read the game's state. Many of the expected values rest on timing, so a change to a
 * speed, a duration or the layout of a field can move them.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "core/constants/scene_name.h"
#include "minigames/block_breaker/box.h"
#include "scenes/minigames/block_breaker/block_breaker.h"
#include "drive/targets.h"
#include "support/block_breaker_test.h"

namespace plumopal::test {
namespace {

using enum Bonus::EBonusType;
using ::testing::ElementsAre;

/// Out of the way of a ball that is launched straight.
const std::vector<std::string> kCornerBox{"o"};

// Removes a ball and then reports the loss, as two separate steps. There must be at least one ball
// on the field, because the first is taken unchecked.
void DropBall() {
  ArkGameManager& game = ArkGameManager::Instance();
  game.DestroyBall(*game.Field().Balls().front());
  game.LoseLife();
}

// The declared size only limits what is read and is not trusted as a length: two columns cut three
// cells to two, while two billion rows yield just the two that are there. A value of the wrong
// type leaves no levels at all.
TEST(ArkGameLevelsTest, ReadsNoMoreThanPromisedAndNoMoreThanThereIs) {
  const auto levels = ArkGameLevels::Parse(R"({"levels": [
      {"rows": 1, "columns": 2, "row": [{"cell": ["STRONG", "", "BONUS"]}, {"cell": ["REGULAR"]}]},
      {"rows": 2000000000, "columns": 3, "row": [{"cell": ["BONUS"]}, {}]},
      {}]})")
                          .levels;
  ASSERT_EQ(levels.size(), 3);
  ASSERT_EQ(levels[0].row.size(), 1);
  EXPECT_THAT(levels[0].row[0].cell, ElementsAre("STRONG", ""));
  ASSERT_EQ(levels[1].row.size(), 2);
  EXPECT_THAT(levels[1].row[0].cell, ElementsAre("BONUS"));
  EXPECT_TRUE(levels[2].row.empty());
  for (const char* damaged : {"", "[]", "{}", R"({"levels": [{"rows": "two"}]})"})
    EXPECT_TRUE(ArkGameLevels::Parse(damaged).levels.empty()) << damaged;
}

TEST_F(BlockBreakerTest, ReturnsToTheMenuWithoutALevel) {
  LaunchAs();
  // Replaces the scene's definition with one that has no levels, so it has to be done before the
  // scene is loaded.
  Scenes::Define(BlockBreakerScene(ArkGameLevels()));
  Scenes::Load(SceneName::ARCANOID);
  player->WaitForScene(SceneName::MINIGAMES, 5);
  EXPECT_THAT(log.Problems(), ::testing::Contains(::testing::HasSubstr("no usable level")));
}

TEST_F(BlockBreakerTest, EachLevelIsFasterGivesALifeBackAndIsWhatARestartReplays) {
  Open({kCornerBox, {"oo"}, {}});
  // Keeps hitting the first box until it leaves the list, so it also clears boxes that take more
  // than one hit.
  const auto clearLevel = [&] {
    while (!Field().Boxes().empty()) Field().Boxes().front()->OnBulletEnter();
  };
  DropBall();
  DropBall();
  clearLevel();
  // The ball is lost while the level is as good as won.
  DropBall();
  player->Wait(1.5);
  player->Tap("playButton");
  // Two lost balls bring 5 lives down to 3 and the new level gives one back. Had the third ball
  // cost a life as well, this would be 3.
  EXPECT_EQ(Game().Health(), 4);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
  EXPECT_FALSE(Game().IsAllBallsInPlay()) << "the tap on the button must not launch the ball";

  player->Tap("pauseButton");
  player->Wait(0.6);
  player->Tap("restartButton");
  // Two boxes are the second level; a restart from the beginning would show the single corner box.
  EXPECT_EQ(Field().Boxes().size(), 2);
  EXPECT_EQ(Game().Score(), 0);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);

  clearLevel();
  player->Wait(1.5);
  player->Tap("playButton");
  EXPECT_EQ(Game().Health(), 5);
  player->Wait(1.5);
  EXPECT_EQ(Game().State(), EGameState::LEVEL_COMPLETE) << "an empty level completes by itself";
  EXPECT_FALSE(drive::TryLocate("playButton"));
  EXPECT_TRUE(drive::TryLocate("homeButton"));
}

TEST_F(BlockBreakerTest, SpeedBonusesNeverStopTheClockNorOutlastTheScene) {
  Open({kCornerBox});
  // Seven steps of 0.2 down from 1 would end below zero, so the scale has to stop at 0.2.
  for (int i = 0; i < 7; ++i) Game().ReceiveBonus(SLOWER);
  player->Wait(24);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  player->Wait(1.5);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);

  Game().ReceiveBonus(FASTER);
  player->RunFrame();
  EXPECT_FLOAT_EQ(Time::Scale(), 1.2f);
  // The bonus is still running here, so leaving the scene has to restore the scale itself.
  player->Open(SceneName::LIVINGROOM);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(BlockBreakerTest, ThePaddleReachesTheWallsAtEverySizeAndKeepsItsSizeUnderTheMagnet) {
  Open({kCornerBox});
  // Holds the finger at the right edge long enough for the paddle to arrive, and returns where its
  // middle stops. A shorter paddle gets further: 2.8 against 2.45.
  const auto reach = [&] {
    for (int i = 0; i < 20; ++i) bot->Hold(1);
    return PaddleObject().Position().x;
  };
  bot->Launch(0);
  EXPECT_FLOAT_EQ(reach(), 2.45f);
  Game().ReceiveBonus(SHORTER);
  EXPECT_FLOAT_EQ(reach(), 2.8f);
  Game().ReceiveBonus(LONGER);
  // From short the paddle goes straight to long, without stopping at the normal size in between.
  EXPECT_FLOAT_EQ(reach(), 1.75f);
  Game().ReceiveBonus(MAGNET);
  Game().ReceiveBonus(SHORTER);
  EXPECT_FLOAT_EQ(reach(), 1.75f);
}

TEST_F(BlockBreakerTest, TheMagnetHoldsTheBallForAnotherLaunch) {
  Open({kCornerBox});
  bot->Launch(0);
  Game().ReceiveBonus(MAGNET);
  player->WaitUntil([] { return !Game().IsAllBallsInPlay(); }, "the ball to stick", 5);
  const Vec3 seat = FirstBall().Position();
  player->Wait(0.5);
  EXPECT_EQ(FirstBall().Position(), seat);
  bot->Launch(0.4f);
  player->Wait(0.5);
  // Half a second of free flight covers half of the speed, which shows that the ball left its seat
  // at once and at full speed.
  EXPECT_NEAR(glm::distance(FirstBall().Position(), seat), Ball::kSpeed / 2, 0.3);
  EXPECT_GT(FirstBall().Position().x, seat.x + 1);
}

TEST_F(BlockBreakerTest, AStrongBoxTakesTwoBouncesOrTwoBulletsButOneFireBall) {
  Open({{"o...#", "....#", "....#", "....#", "....#"}});
  // In line with the strong boxes.
  PaddleObject().SetPosition(PaddleObject().Position() + kRight * 0.38f);
  bot->Launch(0);
  player->Wait(3);
  // The first bounce has happened by now but only damages the box, so it scores nothing.
  EXPECT_EQ(Game().Score(), 0);
  player->WaitUntil([] { return Game().Score() == 10; }, "the second bounce", 3);

  DropBall();
  PaddleObject().SetPosition(PaddleObject().Position() + kRight * 0.38f);
  Game().ReceiveBonus(FIRE);
  bot->Launch(0);
  player->Wait(2.2);
  // One strong box gave 10 points before. The fire ball adds the other four of the column in a
  // single flight, 40 more.
  EXPECT_EQ(Game().Score(), 50);
}

TEST_F(BlockBreakerTest, TheCanonShootsForItsTimeAndABulletHitsOneBox) {
  // The bullets fly along the seam between the two columns.
  Open({{"...##", "...##", "...##", "...##"}});
  FirstBall().SetLocalPosition({0.6f, 0, Ball::kSeat});
  Game().ReceiveBonus(CANON);
  player->Wait(1.6);
  EXPECT_EQ(Game().Score(), 0);
  player->Wait(0.6);
  EXPECT_EQ(Game().Score(), 10);
  player->Wait(8);
  // Ten bullets, two for each strong box, break five boxes at 10 points each. If a bullet on the
  // seam hit both neighbours, the score would go past 50.
  EXPECT_EQ(Game().Score(), 50) << "ten shots";
}

TEST_F(BlockBreakerTest, OnlyTheLastBallCostsALife) {
  Open({kCornerBox});
  bot->Launch(0);
  player->Wait(0.5);
  Game().ReceiveBonus(BALLS);
  // Puts one ball where it gets lost while the other plays on.
  FirstBall().SetPosition({2.5f, 0.1f, 1});
  player->Wait(0.1);
  EXPECT_EQ(Field().Balls().size(), 1);
  EXPECT_EQ(Game().Health(), 5);
}

TEST_F(BlockBreakerTest, APauseHoldsBallsAndBonusesAndABonusIsCaughtOnce) {
  Open({{"o...*"}});
  int caught = 0;
  Game().OnBonusReceived.Subscribe(Game(), [&caught] { ++caught; });
  bot->Launch(0.1f);
  player->Tap("pauseButton");
  // Breaking the box during the pause releases its bonus, which must then hang still like the
  // ball.
  Field().Boxes().back()->OnBulletEnter();
  player->Wait(0.1);
  const Ref<Object> bonus = World::Current().Scene().Find("bonus");
  const Vec3 ballPlace = FirstBall().Position();
  const Vec3 bonusPlace = bonus->Position();
  player->Wait(1);
  EXPECT_EQ(FirstBall().Position(), ballPlace);
  EXPECT_EQ(bonus->Position(), bonusPlace);

  player->Tap("playButton");
  const Vec3 velocity = FirstBall().Get<RigidBody>()->Velocity();
  // The ball flies on in the direction it had before the pause: the tangent of 0.16 is about
  // 0.161.
  EXPECT_NEAR(velocity.x / velocity.z, std::tan(0.16f), 0.02);
  bonus->SetPosition(PaddleObject().Position() + kForward * 0.7f);
  player->Wait(0.2);
  // Sets the bonus before the paddle a second time. It has been caught already, so this touch must
  // not count, and it falls on until it is removed and the reference turns empty.
  bonus->SetPosition(PaddleObject().Position() + kForward * 0.9f);
  player->WaitUntil([&] { return !bonus; }, "the dead zone to take the bonus", 1.5);
  EXPECT_EQ(caught, 1);
}

}  // namespace
}  // namespace plumopal::test
