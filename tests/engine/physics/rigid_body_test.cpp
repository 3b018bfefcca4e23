/*
 * Builds small scenes of bodies, colliders and joints, lets simulated time run, and compares the
 * resulting positions, velocities and collision reports with values worked out by hand. A test
 * advances with RunFrames or RunSeconds, then reads the pose from the owning object and the
 * velocity from the body. The expected numbers rest on two clocks: a frame lasts 1/60 s, while
 * forces are integrated in steps of 0.02 s. Tests that repeat a setup call Restart first, so that
 * nothing is left from the previous round.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics_test.h"

namespace plumopal::test {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, AForceActsForOneStepAndTheObjectGlidesEvenly) {
  RigidBody& ball = AddBall({}, {.mass = 2, .useGravity = false, .isKinematic = true, .frozenPosition = {.y = true}});
  ball.AddImpulse({9, 0, 0});
  RunFrames(3);
  ball.SetKinematic(false);
  // The force acts for one 0.02 s step: 300 * 0.02 / 2 gives 3 along z, and the frozen y axis
  // drops its share. The impulse adds 8 / 2 = 4 along x. The earlier 9 came while the body was
  // kinematic and must not be saved up.
  ball.AddForce({0, 300, 300});
  ball.AddImpulse({8, 0, 0});
  RunFrames(10);
  EXPECT_THAT(ball.Velocity(), IsWithin(1e-4f, Vec3(4, 0, 3)));

  // A frame is shorter than a step, so some frames contain no step at all. Equal moves in all
  // twelve need positions interpolated between steps.
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = ball.Owner().Position();
    RunFrames();
    EXPECT_THAT(ball.Owner().Position() - before, IsWithin(1e-4f, Vec3(4, 0, 3) / 60.0f));
  }
}

TEST_F(RigidBodyTest, DragSlowsItAndSpinTurnsItAboutTheFreeAxes) {
  RigidBody& ball = AddBall({}, {.useGravity = false, .drag = 1, .angularDrag = 0, .frozenRotation = {.x = true}});
  ball.SetVelocity(kRight);
  ball.SetAngularVelocity({3, kPi / 2, 0});
  RunSeconds(1);
  EXPECT_NEAR(ball.Velocity().x, std::exp(-1.0f), 0.01f);
  EXPECT_THAT(ball.Owner().Forward(), IsWithin(0.05f, kRight));
}

TEST_F(RigidBodyTest, ABouncyBallStaysBetweenThinWallsAtItsSpeed) {
  for (const float speed : {5.0f, 60.0f}) {
    SCOPED_TRACE(speed);
    Restart();
    for (const float side : {-2.0f, 2.0f}) {
      // At speed 60 the ball covers 1.2 units in a step, 24 times the thickness of a wall, so
      // looking for overlaps at the end of a step would let it through.
      Place("wall", {side, 0, 0}).Add<BoxCollider>({.size = {0.05f, 1, 5}});
      Place("wall", {0, 0, side}).Add<BoxCollider>({.size = {5, 1, 0.05f}});
    }
    RigidBody& ball = AddBall({});
    ball.Owner().Get<Collider>()->SetMaterial({.bounciness = 1, .friction = 0});
    ball.SetVelocity(Vec3(0.6f, 0, 0.8f) * speed);
    for (int frame = 0; frame < 1200; ++frame) {
      RunFrames();
      ASSERT_THAT(glm::abs(ball.Velocity()) / speed, IsWithin(0.01f, Vec3(0.6f, 0, 0.8f))) << frame;
      const Vec3 reach = glm::abs(ball.Owner().Position());
      ASSERT_LT(std::max(reach.x, reach.z), 2) << frame;
    }
  }
}

TEST_F(RigidBodyTest, RestsOnItsChildCollidersAndFallsWhenTheFloorGoes) {
  auto& floor = Place("floor", {}).Add<MeshCollider>({.mesh = std::make_shared<Mesh>(Mesh::Quad())});
  floor.Owner().SetRotation(FromEuler({90, 0, 0}));
  floor.Owner().SetLocalScale(Vec3(20));
  Object& table = Place("table", {3, 2, 1});
  RigidBody& body = Listen(table.Add<RigidBody>());
  // These positions are in the world, although the leg has a parent. Its centre is 0.5 below the
  // table and its underside 1 below, so the table comes to rest at y = 1.
  Place("leg", {2, 1.5f, 1}, table).Add<BoxCollider>();
  Place("leg", {4, 1.5f, 1}, table).Add<BoxCollider>();
  RunSeconds(5);
  EXPECT_NEAR(table.Position().y, 1, 0.01f);
  EXPECT_THAT(table.Up(), IsWithin(0.01f, kUp));
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_THAT(heard, testing::ElementsAre("table hits floor", "table hits floor"));

  // The body is asleep by now, so losing what it rests on has to wake it.
  floor.Owner().Destroy();
  RunSeconds(1);
  EXPECT_LT(table.Position().y, -2);
}

TEST_F(RigidBodyTest, FrictionStopsASlidingCrateButNotOnIce) {
  for (const auto& [friction, speedLeft] : {std::pair{0.6f, 0.0f}, {0.0f, 3.0f}}) {
    Restart();
    AddFloor().SetMaterial({.friction = friction});
    Object& crate = Place("crate", {0, 0.5f, 0});
    crate.Add<BoxCollider>();
    crate.Add<RigidBody>().SetVelocity({3, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(crate.Get<RigidBody>()->Velocity().x, speedLeft, 0.05f);
  }
}

TEST_F(RigidBodyTest, SleepsInMidAirUntilWoken) {
  RigidBody& ball = AddBall({}, {});
  RunSeconds(0.2);
  ball.Sleep();
  RunFrames(3);
  const Vec3 held = ball.Owner().Position();
  RunSeconds(1);
  EXPECT_EQ(ball.Owner().Position(), held);
  ball.WakeUp();
  RunSeconds(1);
  // Sleep has to clear the speed gained before it, or the first 0.2 s of falling would add about 2
  // here.
  EXPECT_NEAR(ball.Velocity().y, -9.81f, 0.01f);
}

TEST_F(RigidBodyTest, KeepsItsVelocityWhenTeleportedReparentedOrCarried) {
  RigidBody& body = AddBall({});
  Object& ball = body.Owner();
  body.SetVelocity(kForward);
  RunSeconds(0.5);
  ball.SetPosition({5, 0, 0});
  RunSeconds(1);
  EXPECT_THAT(ball.Position(), IsWithin(0.03f, Vec3(5, 0, 1)));

  Object& belt = Place("belt", {0, 7, 0});
  ball.SetParent(belt);
  // Reparenting leaves the ball at (5, 0, 1) in the world. During the next second the belt carries
  // it 1 to the right while its own velocity takes it 1 forward.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    belt.SetPosition(belt.Position() + kRight / 60.0f);
  }
  EXPECT_THAT(ball.Position(), IsWithin(0.03f, Vec3(6, 0, 2)));

  body.SetKinematic(true);
  const Vec3 stopped = ball.Position();
  RunSeconds(0.5);
  EXPECT_EQ(ball.Position(), stopped);
}

TEST_F(RigidBodyTest, AChainOfNestedLinksHangsFollowsItsHookAndDropsWhenCut) {
  Object& hook = Place("hook", {0, 5, 0});
  hook.Add<RigidBody>({.isKinematic = true});
  Object* link = &hook;
  for (int i = 0; i < 4; ++i) {
    link = &Place("link", {0.5f * static_cast<float>(i), 5, 0}, *link);
    // The box runs from -0.05 to 0.55 along its link and so overlaps the next by 0.1. The chain
    // hangs straight only if joined neighbours do not push each other apart.
    link->Add<BoxCollider>({.center = {0.25f, 0, 0}, .size = {0.6f, 0.1f, 0.1f}});
    link->Add<RigidBody>({.drag = 2});
    link->Add<Joint>();
  }
  for (Object* each = link; each != &hook; each = each->Parent()) {
    each->Get<Joint>()->SetConnectedBody(each->Parent()->Get<RigidBody>());
  }
  RunSeconds(10);
  // The link origins are 0.5 apart and the first sits at the hook, so the last hangs at 5 - 3 *
  // 0.5 = 3.5.
  EXPECT_THAT(link->Position(), IsWithin(0.05f, Vec3(0, 3.5f, 0)));

  hook.SetPosition({1, 5, 0});
  RunSeconds(10);
  EXPECT_THAT(link->Position(), IsWithin(0.05f, Vec3(1, 3.5f, 0)));

  link->Get<Joint>()->Destroy();
  RunSeconds(1);
  EXPECT_LT(link->Position().y, 2);
  // The top link takes the nested ones with it, so link must not be used after this. The frames
  // that follow just have to run through.
  hook.Children().front()->Destroy();
  RunFrames(3);
}

TEST_F(RigidBodyTest, AHingeTurnsOnlyAboutItsAxisAndCanBeConnectedLater) {
  RigidBody& flap = AddBall({0, 0, 1}, {.drag = 2});
  // The anchor is in the ball's own space: one unit behind (0, 0, 1) is the world origin, where
  // the hinge holds until it is given a body. Turning about x keeps the ball in the y-z plane, so
  // the sideways impulse must come to nothing.
  Joint& hinge = flap.Owner().Add<Joint>({.anchor = -kForward, .hingeAxis = kRight});
  flap.AddImpulse({2, 0, 0});
  RunSeconds(0.5);
  EXPECT_NEAR(flap.Owner().Position().x, 0, 0.01f);
  RunSeconds(10);
  EXPECT_THAT(flap.Owner().Position(), IsWithin(0.03f, Vec3(0, -1, 0)));

  RigidBody& cart = Place("cart", {}).Add<RigidBody>({.isKinematic = true});
  hinge.SetConnectedBody(cart);
  RunFrames(3);
  cart.Owner().SetPosition({0, 0.5f, 0});
  RunSeconds(5);
  EXPECT_THAT(flap.Owner().Position(), IsWithin(0.03f, Vec3(0, -0.5f, 0)));
}

TEST_F(RigidBodyTest, APileFallsTheSameWayInEveryRun) {
  const auto dropPile = [this] {
    Restart();
    AddFloor();
    for (float i = 0; i < 16; ++i) {
      Object& can = Place("can", {std::sin(i) * 0.4f, 1 + i * 1.1f, std::cos(i * 2) * 0.4f});
      can.Add<BoxCollider>();
      can.Add<RigidBody>();
    }
    RunSeconds(3);
    std::vector<Vec3> positions;
    for (const Object* can : Scene().FindAll("can")) positions.push_back(can->Position());
    return positions;
  };
  // The comparison is exact, so even a different order of solving contacts between the two runs
  // could fail it.
  EXPECT_EQ(dropPile(), dropPile());
}

}  // namespace
}  // namespace plumopal::test
