#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "core/constants/placement.h"
#include "core/ui/window.h"

namespace plumopal {

/// The window that would cover the game while an advertisement loads. It stays closed, because `GameManager::ShowAds`
/// completes every placement at once.
class AdsManager final : public Window {
 public:
  /// One request for an advertisement.
  struct AdState {
    AdState(const PlacementDefinition& placement, bool force, std::function<void()> callS, std::function<void()> callF)
        : type(placement.Type), callS(std::move(callS)), callF(std::move(callF)), force(force) {}

    PlacementDefinition::EAdsType type;
    std::function<void()> callS;  ///< On success.
    std::function<void()> callF;  ///< On failure, or when no reward was earned.
    bool force;                   ///< Runs `callS` before the advertisement.
  };

  explicit AdsManager(Image& circle) : _circle(circle) {}

 private:
  Ref<Image> _circle;
};

}  // namespace plumopal
