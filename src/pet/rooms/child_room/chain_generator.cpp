/*
 * Climbs from its own object towards the root, joining bodies on the way; the root has no parent
 * and is left alone.
 */
#include "pet/rooms/child_room/chain_generator.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace plumopal {

void ChainGenerator::OnEnable() {
  for (Object* link = &Owner(); link->Parent(); link = link->Parent()) {
    if (Joint* joint = link->Get<Joint>()) joint->SetConnectedBody(link->Parent()->Get<RigidBody>());
  }
}

}  // namespace plumopal
