#pragma once

#include <functional>
#include <set>
#include <utility>

#include <btBulletDynamicsCommon.h>

namespace plumopal {

/// Bullet's world, set up to give the same result on every run and to bounce without gaining or losing speed.
/// Whatever is put into it leaves before it is destroyed.
class Dynamics {
 public:
  /// Sees each pair of objects that have contact points, between their detection and their solving.
  using ContactHook = std::function<void(btPersistentManifold&)>;

  explicit Dynamics(ContactHook hook);

  btDiscreteDynamicsWorld& World() { return _world; }
  void Advance(float seconds) { _world.stepSimulation(seconds, 0); }
  /// Whether the two shapes really meet. Neither object needs to be in the world.
  bool Overlap(btCollisionObject& a, btCollisionObject& b);
  /// Pairs of user indices whose objects pass through each other.
  void SetIgnoredPairs(std::set<std::pair<int, int>> pairs) { _dispatcher.ignored = std::move(pairs); }

 private:
  struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

    std::set<std::pair<int, int>> ignored;
  };

  struct HookedWorld final : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void solveConstraints(btContactSolverInfo& info) override;

    ContactHook hook;
  };

  btDefaultCollisionConfiguration _configuration;
  Dispatcher _dispatcher{&_configuration};
  /// Bullet's usual tree balances itself by addresses; this one finds its pairs in the same order every time.
  bt32BitAxisSweep3 _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  HookedWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace plumopal
