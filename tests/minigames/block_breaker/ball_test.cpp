/*
 * Puts the ball under stress and checks that it stays inside the walls, in its plane and on the
 * move. A Referee component is added to the running game and records the worst values over all
 * physics steps, which ExpectFairPlay compares with the limits once play is over. The tests differ
 * in how they provoke trouble: random play at several speeds, a paddle that squeezes the ball
 * against a wall, and flights set up by hand that would never come back.
 */
#include <cmath>
#include <map>

#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"
#include "minigames/block_breaker/box.h"
#include "scenes/minigames/block_breaker/pieces.h"
#include "support/block_breaker_test.h"

namespace plumopal::test {
namespace {

using enum Bonus::EBonusType;

/// Looks at every ball in every physics step.
class Referee final : public Component {
 public:
  /// The furthest that a ball's middle has been towards each wall.
  float side = 0;
  float far = 0;
  float offPlane = 0;
  /// The longest time for which a flying ball has got nowhere along the field.
  double longestStall = 0;

 private:
  /// Less than the play that a ball has between the far wall and the first row.
  static constexpr float kProgress = 0.2f;

  // Where and when a ball last made progress along the field.
  struct Mark {
    Ref<Ball> ball;
    float z = 0;
    double time = 0;
  };

  void OnPhysicsStep() override {
    for (const Ref<Ball>& ball : ArkGameManager::Instance().Field().Balls()) {
      const Vec3 place = ball->Owner().Position();
      // A new ball gets an empty mark here. The key is only an address, which a later ball may
      // take over; the reference in the mark is then empty, so the old time is not carried on.
      Mark& mark = _marks[ball.Get()];
      // A ball that is held, or has moved more than 0.2 along the field, starts its time afresh.
      // Sideways movement does not count, so a ball bouncing between the side walls is seen as
      // stalled.
      if (!mark.ball || !ball->BallInPlay() || std::abs(place.z - mark.z) > kProgress)
        mark = {ball, place.z, Time::Now()};
      longestStall = std::max(longestStall, Time::Now() - mark.time);
      side = std::max(side, std::abs(place.x));
      far = std::max(far, place.z);
      offPlane = std::max(offPlane, std::abs(place.y - 0.1f));
    }
  }

  std::map<const Ball*, Mark> _marks;
};

class BallTest : public BlockBreakerTest {
 protected:
  static void ExpectFairPlay(const Referee& referee) {
    EXPECT_LT(referee.side, kBreakerHalfWidth);
    EXPECT_LT(referee.far, kBreakerFarWall);
    EXPECT_LT(referee.offPlane, 0.01);
    EXPECT_LT(referee.longestStall, 3);
  }
};

class BallAtSpeedTest : public BallTest, public ::testing::WithParamInterface<int> {};

// The parameter is a number of speed steps: -4 gives a scale of 0.2, 10 gives 3 and 25 gives 6.
TEST_P(BallAtSpeedTest, NeverLeavesTheFieldOrSticksUnderAWildFinger) {
  Open({{"########", "#.#..#.#", "########", ".#.##.#.", "##.##.##", "#......#", "###..###"}});
  const Referee& referee = Game().Owner().Add<Referee>();
  Random& chance = player->Chance();
  const double end = Time::Now() + (GetParam() < 0 ? 10 : 60);
  while (Time::Now() < end && !Field().Boxes().empty()) {
    const float wanted = 1 + 0.2f * static_cast<float>(GetParam());
    // Counts the missing steps on a local copy, one bonus for each 0.2, so going from 1 to 3 takes
    // ten. The tolerance is half a step, which keeps rounding from adding one too many.
    for (float speed = Time::Scale(); std::abs(speed - wanted) > 0.1f; speed += GetParam() < 0 ? -0.2f : 0.2f)
      Game().ReceiveBonus(GetParam() < 0 ? SLOWER : FASTER);
    if (Field().Balls().size() < 5) Game().ReceiveBonus(BALLS);
    if (chance.Value() < 0.01f) Game().ReceiveBonus(chance.Pick(std::array{LONGER, LONGER, SHORTER, MAGNET}));
    // Lives are topped up so that lost balls do not end the run early.
    if (Game().Health() < 3) Game().ReceiveBonus(HEALTH);
    // A fifth of the moves are random; in the others the bot plays.
    chance.Value() < 0.2f ? bot->Hold(chance.Range(-1.0f, 1.0f)) : bot->Play();
  }
  EXPECT_GT(Game().Score(), 0);
  ExpectFairPlay(referee);
}

// Steps of 0.2 from the first level's speed: the slowest there is, and twice what the last level has.
INSTANTIATE_TEST_SUITE_P(Speeds, BallAtSpeedTest, ::testing::Values(-4, 0, 10, 25));

TEST_F(BallTest, IsNotPressedThroughAWallByThePaddle) {
  Open({{"#......#"}});
  const Referee& referee = Game().Owner().Add<Referee>();
  for (const float side : {-1.0f, 1.0f}) {
    // Tries the ball at many places, from a little behind the middle of the paddle to a little
    // before it, since only some of them may pinch it.
    for (float z = -0.25f; z < 0.3f; z += 0.02f) {
      Game().ReceiveBonus(HEALTH);
      // The round before may have ended with the ball lost and a new one waiting on the paddle.
      if (!Game().IsAllBallsInPlay()) bot->Launch(0);
      Game().ReceiveBonus(LONGER);
      bot->Hold(side);
      const Vec3 paddle{side * 1.5f, 0.1f, PaddleObject().Position().z};
      PaddleObject().SetPosition(paddle);
      FirstBall().SetPosition({side * 2.97f, paddle.y, paddle.z + z});
      FirstBall().Get<RigidBody>()->SetVelocity(kRight * side * Ball::kSpeed);
      // Getting free means either being lost or coming out in front; a ball stuck between paddle
      // and wall does neither and fails the wait.
      player->WaitUntil([&] { return !Game().IsAllBallsInPlay() || FirstBall().Position().z > paddle.z + 1; },
                        "the ball to get free", 3);
    }
  }
  ExpectFairPlay(referee);
}

TEST_F(BallTest, IsBentOutOfAFlightAcrossTheFieldOrAlongItsSide) {
  Open({{"o"}});
  bot->Launch(0);
  // Starts a flight from the given place, lets the game correct it for a tenth of a second and
  // returns the new velocity. The correction may turn the ball but must keep its speed.
  const auto bent = [&](Vec3 place, Vec3 velocity) {
    FirstBall().SetPosition(place);
    FirstBall().Get<RigidBody>()->SetVelocity(velocity);
    player->Wait(0.1);
    const Vec3 result = FirstBall().Get<RigidBody>()->Velocity();
    EXPECT_NEAR(glm::length(result), Ball::kSpeed, 0.01);
    return result;
  };
  // A flight straight across would reach neither boxes nor paddle. At 8 it is turned up the field,
  // at 12 back down.
  EXPECT_GT(bent({0, 0.1f, 8}, {5, 0, 0}).z, 0.5f);
  EXPECT_LT(bent({0, 0.1f, 12}, {5, 0, 0}).z, -0.5f);
  // Along either side the ball is bent towards the middle.
  EXPECT_LT(bent({2, 0.1f, 8}, {0, 0, 5}).x, -0.3f);
  EXPECT_GT(bent({-2, 0.1f, 8}, {0, 0, 5}).x, 0.3f);
  // Even a ball at rest is set going again, at full speed.
  EXPECT_GT(bent({0, 0.1f, 8}, {}).z, 0.5f);
}

}  // namespace
}  // namespace plumopal::test
