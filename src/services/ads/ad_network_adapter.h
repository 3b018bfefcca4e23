#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "platform/ads.h"
#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "core/constants/placement.h"

namespace plumopal {

/// Keeps one advertisement of each type loaded, and brings what the network reports over to the main thread.
class AdNetworkAdapter final : public Singleton<AdNetworkAdapter> {
 public:
  using EAdsType = PlacementDefinition::EAdsType;

  /// One attempt to load an advertisement, and what becomes of it.
  class AdInstance {
   public:
    AdInstance(EAdsType type, const std::string& unitId);

    const EAdsType type;
    Event<> onFailed;
    Event<> onEarned;
    Event<> onClosed;

   private:
    friend AdNetworkAdapter;

    /// On any thread.
    void Note(platform::AdEvent event, std::string_view details);

    std::string_view _networkName;
    std::atomic<bool> _rewardEarned = false;
    std::atomic<bool> _eventTicked = false;
    std::atomic<bool> _eventOnClosed = false;
    std::atomic<bool> _eventOnFailed = false;
    /// Last, so that its reports have ended before the flags go.
    std::unique_ptr<platform::Ad> _ad;
  };

  /// Whether a rewarded placement may be offered.
  static bool IsRewrReady();

  /// Null during the wait after a failure.
  AdInstance* GetByType(EAdsType type) { return Slot(type).get(); }

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;
  void OnFrame() override;

  static platform::AdRequest CreateAdRequest();
  std::unique_ptr<AdInstance>& Slot(EAdsType type) { return _slots[static_cast<std::size_t>(type)]; }
  void Load(EAdsType type);
  void HandleClosed(AdInstance& slot);
  void HandleFailed(AdInstance& slot);

  std::array<std::unique_ptr<AdInstance>, 3> _slots;
};

}  // namespace plumopal
