/*
 * Grants tracking without asking the player: the request sets one flag, and both queries read it,
 * so they turn true together.
 */
#include "services/links/att_manager.h"

#include "platform/log.h"
#include "engine/base/run_local.h"

namespace plumopal::ATTManager {
namespace {

RunLocal<bool> isGranted;

}  // namespace

void RequestTracking() {
  Log::Info("Not iOS, skipping ATT...");
  *isGranted = true;
}

bool ReqFinished() { return *isGranted; }

bool TrackingAllowed() { return *isGranted; }

}  // namespace plumopal::ATTManager
