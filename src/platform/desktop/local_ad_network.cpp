/*
 * Answers each load from a thread that belongs to the advertisement: it sleeps for the delay, then
 * sets the flag and tells the listener. A shared counter lets `Drain` wait for these threads.
 */
#include "platform/desktop/local_ad_network.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "platform/http.h"

namespace plumopal::platform {
namespace {

struct LocalAd final : Ad {
  bool IsLoaded() const override { return isLoaded; }

  std::atomic<bool> isLoaded = false;
  // Declared last, so destroyed first: it stops and joins the thread while `isLoaded`, which the
  // thread writes, still exists.
  std::jthread loader;
};

/// False when it was stopped before the time was up.
bool Sleep(const std::stop_token& stop, std::chrono::milliseconds time) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The predicate is never true, so only the timeout or a stop request ends the wait.
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace

std::unique_ptr<Ad> LocalAdNetwork::Load(AdFormat /*format*/, const std::string& unitId, const AdRequest& request,
                                         Listener listener) {
  const bool isOnline = _http.IsReachable();
  std::string details = unitId;
  for (const auto& [key, value] : request.extras) details += fmt::format(" {}={}", key, value);
  if (!isOnline) details += ": the network is not reachable";

  auto ad = std::make_unique<LocalAd>();
  // Counted before the thread starts, so that a `Drain` right after `Load` already sees it.
  ++_loadsUnderWay;
  ad->loader = std::jthread([this, &isLoaded = ad->isLoaded, isOnline, details, listener](std::stop_token stop) {
    if (Sleep(stop, _delay)) {
      isLoaded = isOnline;
      listener(isOnline ? AdEvent::Loaded : AdEvent::FailedToLoad, details);
    }
    // Stopped loads are counted off too; otherwise `Drain` would wait for ever.
    --_loadsUnderWay;
    _loadsUnderWay.notify_all();
  });
  return ad;
}

void LocalAdNetwork::Drain() const {
  while (const int loads = _loadsUnderWay) _loadsUnderWay.wait(loads);
}

}  // namespace plumopal::platform
