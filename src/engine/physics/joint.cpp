/*
 * Keeps joints in the registry of running ones between enabling and disabling.
 */
#include "engine/physics/joint.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/running.h"

namespace plumopal {

void Joint::OnEnable() { Running<Joint>::Add(*this); }

void Joint::OnDisable() { Running<Joint>::Remove(*this); }

}  // namespace plumopal
