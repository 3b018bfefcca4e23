#include "engine/physics/simulation/dynamics.h"

namespace plumopal {
namespace {

constexpr float kWorldExtent = 1000;
constexpr unsigned kMostObjects = 16384;
constexpr int kPooledPairs = 256;
constexpr int kSolverIterations = 20;
// Metres per second: just over what gravity adds in one step, so that a bouncy ball can come to rest.
constexpr float kSlowestBounce = 0.25f;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return info;
}

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    overlaps |= point.getDistance() <= 0;
    return 0;
  }

  bool overlaps = false;
};

}  // namespace

Dynamics::Dynamics(ContactHook hook)
    : _configuration(SmallPools()),
      _broadphase(btVector3(1, 1, 1) * -kWorldExtent, btVector3(1, 1, 1) * kWorldExtent, kMostObjects, nullptr,
                  /*disableRaycastAccelerator=*/true) {
  _world.hook = std::move(hook);
  btContactSolverInfo& solver = _world.getSolverInfo();
  solver.m_numIterations = kSolverIterations;
  solver.m_restitutionVelocityThreshold = kSlowestBounce;
  // Pushing a body out of a wall must not add to its speed, however shallow it is in.
  solver.m_splitImpulsePenetrationThreshold = 0;
}

bool Dynamics::Overlap(btCollisionObject& a, btCollisionObject& b) {
  OverlapTest test;
  _world.contactPairTest(&a, &b, test);
  return test.overlaps;
}

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const int first = a->getUserIndex();
  const int second = b->getUserIndex();
  return btCollisionDispatcher::needsCollision(a, b) && !ignored.contains({first, second}) &&
         !ignored.contains({second, first});
}

void Dynamics::HookedWorld::solveConstraints(btContactSolverInfo& info) {
  for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() > 0) hook(manifold);
  }
  btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace plumopal
