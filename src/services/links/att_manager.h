#pragma once

/// The player's consent to tracking. On the platforms that the game runs on, it needs no question.
namespace plumopal::ATTManager {

void RequestTracking();

// Both are false until the request.
bool ReqFinished();
bool TrackingAllowed();

}  // namespace plumopal::ATTManager
