/*
 * Shared base for the physics tests: it places objects by name and records contact events as
 * readable lines. Place makes a named object, AddFloor and AddBall build on it, and Listen
 * subscribes a collider or body to its four kinds of event. All listeners write into the one
 * `heard` list, so its order is the order in which events arrived across the whole scene.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace plumopal::test {

// The tolerance comes first and the expected point second.
MATCHER_P2(IsWithin, tolerance, expected, "") {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, expected) <= tolerance;
}

class PhysicsTest : public EngineTest {
 protected:
  static Object& Place(std::string name, const Vec3& position, Object& parent = Scene()) {
    Object& object = parent.AddChild(std::move(name));
    object.SetPosition(position);
    return object;
  }

  /// Its top is at height 0.
  static BoxCollider& AddFloor() { return Place("floor", {0, -0.5f, 0}).Add<BoxCollider>({.size = {40, 1, 40}}); }

  // Gravity is off unless a setup is passed, so a ball keeps its course by itself. Pass {} for one
  // that falls.
  static RigidBody& AddBall(const Vec3& position, const RigidBody::Setup& setup = {.useGravity = false}) {
    Object& ball = Place("ball", position);
    ball.Add<SphereCollider>({.radius = kBallRadius});
    return ball.Add<RigidBody>(setup);
  }

  /// Writes each of its contact events into `heard`.
  template <class T>
  T& Listen(T& listener) {
    const auto note = [this, &listener](const ContactEvents::ContactEvent& event, const char* verb) {
      // The callback outlives this call. It refers to the listener itself, which therefore has to
      // stay where it is, and it copies the pointer to the verb.
      event.Subscribe(listener, [this, &listener, verb](Collider& other) {
        // The listener's name comes first, so one contact reads "ball hits brick" for the ball and
        // "brick hits ball" for the brick.
        heard.push_back(listener.Owner().Name() + verb + other.Owner().Name());
      });
    };
    note(listener.TriggerEntered(), " enters ");
    note(listener.TriggerExited(), " leaves ");
    note(listener.CollisionEntered(), " hits ");
    note(listener.CollisionExited(), " parts from ");
    return listener;
  }

  static constexpr float kBallRadius = 0.15f;
  std::vector<std::string> heard;
};

}  // namespace plumopal::test
