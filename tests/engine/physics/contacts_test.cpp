/*
 * Checks which contact events the physics reports, how often and in which order. Listeners append
 * lines to `heard` as steps run, and the tests compare that list. Several listeners change the
 * scene from inside an event, which must neither upset the step under way nor the events still to
 * come.
 */
#include "engine/physics/physics_test.h"

namespace plumopal::test {
namespace {

using ContactsTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ContactsTest, AKinematicBodyEntersATriggerByItsShapeNotItsBounds) {
  Listen(Place("zone", {}).Add<SphereCollider>({.radius = 1, .isTrigger = true}));
  Place("scenery", {}).Add<BoxCollider>();
  // The centres are 1.27 apart and the radii add up to 1.15, so the shapes are clear of each
  // other. Their bounds overlap, though, as the ball reaches down to 0.75 on both axes.
  Object& ball = Listen(AddBall({0.9f, 0.9f, 0}, {.isKinematic = true})).Owner();
  RunFrames(3);
  EXPECT_THAT(heard, IsEmpty());

  ball.SetPosition({0.5f, 0, 0});
  // Staying inside for three seconds must not repeat the event. The ball overlaps the solid
  // scenery here as well, and nothing is reported for that.
  RunSeconds(3);
  ball.SetPosition({0.9f, 0.9f, 0});
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("zone enters ball", "ball enters zone", "zone leaves ball", "ball leaves zone"));
}

TEST_F(ContactsTest, ABrickBouncesTheBallUntilItIsMadeATrigger) {
  Collider& brick = Place("brick", {0, 0, 2}).Add<BoxCollider>({.size = {1, 1, 0.1f}});
  RigidBody& ball = Listen(AddBall({}));
  // Only the brick is made bouncy, and that is enough for the ball to keep its full speed.
  brick.SetMaterial({.bounciness = 1});
  ball.SetVelocity({0, 0, 5});
  RunSeconds(1);
  EXPECT_NEAR(ball.Velocity().z, -5, 0.01f);

  brick.SetTrigger(true);
  // The ball is back at about z = -1.4 by now. At 80 it covers 1.3 in a sixtieth of a second, far
  // more than the brick's 0.1, so checking end positions alone could miss the trigger.
  ball.SetVelocity({0, 0, 80});
  RunSeconds(0.5);
  EXPECT_THAT(heard, ElementsAre("ball hits brick", "ball parts from brick", "ball enters brick", "ball leaves brick"));
}

TEST_F(ContactsTest, ABrickThatBreaksOnItsHitStillBouncesTheBall) {
  // The small shifts make the ball meet the brick at different moments within a physics step.
  for (float gap = 0; gap < 0.1f; gap += 0.007f) {
    Restart();
    // `heard` belongs to the fixture and not to the scene, so it has to be emptied by hand.
    heard.clear();
    Collider& brick = Place("brick", {0, 0, 1 + gap}).Add<BoxCollider>();
    brick.CollisionEntered().Subscribe(brick, [&brick](Collider&) {
      // The brick goes away inside its own hit event, yet the ball must still bounce and hear of
      // the hit once.
      brick.Owner().SetActive(false);
      brick.Owner().Destroy();
    });
    RigidBody& ball = Listen(AddBall({}));
    ball.Owner().Get<Collider>()->SetMaterial({.bounciness = 1});
    ball.SetVelocity({0, 0, 5});
    RunSeconds(0.5);
    EXPECT_NEAR(ball.Velocity().z, -5, 0.01f) << gap;
    EXPECT_THAT(heard, testing::Contains("ball hits brick").Times(1));
  }
}

TEST_F(ContactsTest, ContactsComeInEnablingOrderAndSkipWhatAListenerSwitchedOff) {
  Collider& coin = Place("coin", {}).Add<SphereCollider>({.isTrigger = true});
  coin.Owner().Add<RigidBody>({.isKinematic = true});
  for (const char* name : {"head", "body", "tail"}) Listen(Place(name, {}).Add<BoxCollider>());
  Collider& head = *Scene().Find("head").Get<Collider>();
  head.SetEnabled(false);
  // Enabling it again moves the head behind the tail. The order is then body, tail, head, and the
  // coin is off before the head's turn comes, so the head never enters.
  head.SetEnabled(true);
  coin.TriggerEntered().Subscribe(coin, [&coin](Collider& other) {
    if (other.Owner().Name() == "tail") coin.Owner().SetActive(false);
  });
  RunFrames(4);
  // Switching the coin off also sends the leaving events, but only for the two that had entered.
  EXPECT_THAT(heard, ElementsAre("body enters coin", "tail enters coin", "body leaves coin", "tail leaves coin"));
}

TEST_F(ContactsTest, ABouncyBallThatHasSettledStopsReportingHits) {
  AddFloor().SetMaterial({.bounciness = 0.5f});
  // The empty setup replaces AddBall's default, which would turn gravity off.
  RigidBody& ball = Listen(AddBall({0, 1, 0}, {}));
  RunSeconds(2);
  EXPECT_THAT(heard, testing::Contains("ball hits floor").Times(testing::Ge(3)));
  heard.clear();
  RunSeconds(3);
  // The list must stay empty altogether, so the resting ball may not part from the floor either.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_NEAR(ball.Owner().Position().y, kBallRadius, 0.01f);
}

}  // namespace
}  // namespace plumopal::test
