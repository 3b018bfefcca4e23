/*
 * Keeps a slot for each advertisement type and turns the network's reports into events on the main
 * thread. A report may arrive on any thread, so `Note` only sets atomic flags and then the tick;
 * `OnFrame` takes the tick, reads the flags and raises the events. A closed advertisement is
 * replaced at once, a failed one after a wait during which its slot is empty.
 */
#include "services/ads/ad_network_adapter.h"

#include "platform/log.h"
#include "engine/system/application.h"
#include "engine/time/timers.h"
#include "core/settings/deployment.h"
#include "services/links/att_manager.h"

namespace plumopal {
namespace {

using enum PlacementDefinition::EAdsType;
using platform::AdEvent;

constexpr float kRetrySeconds = 5;
/// The order in which the slots are loaded and served.
constexpr std::array kTypes{REWARDEDVIDEO, INTERSTITIAL, VIDEO};

platform::AdNetwork& Network() { return Application::Platform().ads; }

const Deployment::AdUnit& UnitOf(PlacementDefinition::EAdsType type) {
  const Deployment& deployment = Deployment::Get();
  if (type == REWARDEDVIDEO) return deployment.rewarded;
  return type == VIDEO ? deployment.interstitialVideo : deployment.interstitialStatic;
}

std::string_view LogName(PlacementDefinition::EAdsType type) {
  if (type == REWARDEDVIDEO) return "Reward based video";
  return type == VIDEO ? "Interstitial Video ad" : "Interstitial static ad";
}

std::string_view LogName(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded: return "LOADED";
    case AdEvent::FailedToLoad: return "FAILED TO LOAD";
    case AdEvent::FailedToShow: return "FAILED TO SHOW";
    case AdEvent::Opening: return "OPENED";
    case AdEvent::Closed: return "CLOSED";
    case AdEvent::RewardEarned: return "REWARDED";
  }
  return {};
}

}  // namespace

AdNetworkAdapter::AdInstance::AdInstance(EAdsType adType, const std::string& unitId)
    : type(adType), _networkName(Network().Name()) {
  // VIDEO and INTERSTITIAL both load in the interstitial format; their unit ids tell them apart.
  const auto format = type == REWARDEDVIDEO ? platform::AdFormat::Rewarded : platform::AdFormat::Interstitial;
  // The callback holds a plain `this`, so the instance must stay at one address, which the
  // `unique_ptr` in the slot ensures. `Note` does not touch `_ad`, so a report may even come
  // before this assignment is done.
  _ad = Network().Load(format, unitId, CreateAdRequest(), std::bind_front(&AdInstance::Note, this));
}

void AdNetworkAdapter::AdInstance::Note(AdEvent event, std::string_view details) {
  const bool isWarning = event == AdEvent::FailedToLoad && type != REWARDEDVIDEO;
  Log::Write(isWarning ? Log::Level::Warning : Log::Level::Info,
             fmt::format("{} {} {} {}", _networkName, LogName(type), LogName(event), details));
  switch (event) {
    // Loading sets no tick, because readiness is asked of the advertisement itself. A reward is
    // only remembered here and takes effect when the advertisement closes.
    case AdEvent::Loaded: return;
    case AdEvent::RewardEarned: _rewardEarned = true; return;
    case AdEvent::FailedToLoad:
    case AdEvent::FailedToShow: _eventOnFailed = true; break;
    case AdEvent::Closed: _eventOnClosed = true; break;
    case AdEvent::Opening: break;
  }
  // Comes after the other flags, so a frame that sees the tick also sees what caused it. Opening
  // sets the tick alone, and `OnFrame` then raises nothing.
  _eventTicked = true;
}

bool AdNetworkAdapter::IsRewrReady() {
  const AdInstance* slot = TryInstance() ? Instance().GetByType(REWARDEDVIDEO) : nullptr;
  return slot && slot->_ad->IsLoaded();
}

platform::AdRequest AdNetworkAdapter::CreateAdRequest() {
  if (ATTManager::TrackingAllowed()) return {};
  return {.extras = {{"npa", "1"}}};  // Not personalised.
}

void AdNetworkAdapter::OnStart() {
  Network().Initialize([name = Network().Name()](std::string_view status) { Log::Info("{}: {}", name, status); });
  for (const EAdsType type : kTypes) Load(type);
}

// The new instance is built first, then the assignment destroys the old one, and any reference to
// that one ends here.
void AdNetworkAdapter::Load(EAdsType type) { Slot(type) = std::make_unique<AdInstance>(type, UnitOf(type).android); }

void AdNetworkAdapter::OnFrame() {
  for (const EAdsType type : kTypes) {
    AdInstance* slot = GetByType(type);
    // Reads and clears the tick in one step, so a report that lands just afterwards sets it again
    // and is handled in a later frame.
    if (!slot || !slot->_eventTicked.exchange(false)) continue;
    if (slot->_eventOnClosed) {
      HandleClosed(*slot);
    } else if (slot->_eventOnFailed) {
      HandleFailed(*slot);
    }
    return;  // One slot a frame.
  }
}

void AdNetworkAdapter::HandleClosed(AdInstance& slot) {
  // A VIDEO counts as earned once it closes, a REWARDEDVIDEO only if the reward was reported, and
  // an INTERSTITIAL raises nothing but `onClosed`.
  if (slot.type == VIDEO) slot.onEarned.Raise();
  if (slot.type == REWARDEDVIDEO) (slot._rewardEarned ? slot.onEarned : slot.onFailed).Raise();
  slot.onClosed.Raise();
  // Has to be last, since it destroys `slot` and the listeners with it.
  Load(slot.type);
}

void AdNetworkAdapter::HandleFailed(AdInstance& slot) {
  // Copied because the reset below destroys `slot`, while the delayed load still needs the type.
  const EAdsType type = slot.type;
  if (type == REWARDEDVIDEO) slot.onFailed.Raise();
  Slot(type).reset();
  CallAfter(*this, kRetrySeconds, [this, type] { Load(type); });
}

}  // namespace plumopal
