#pragma once

#include <atomic>
#include <chrono>

#include "platform/ads.h"

namespace plumopal::platform {

class Http;

/// Stands in for an ad network, and contacts none. A load is answered after `delay`, from another thread: it succeeds
/// if the device had a network when it began. Must outlive its advertisements.
class LocalAdNetwork final : public AdNetwork {
 public:
  LocalAdNetwork(const Http& http, std::chrono::milliseconds delay) : _http(http), _delay(delay) {}

  std::string_view Name() const override { return "LocalAds"; }
  void Initialize(std::function<void(std::string_view status)> onDone) override { onDone("ready"); }
  std::unique_ptr<Ad> Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                           Listener listener) override;

  /// Blocks until every load has been answered.
  void Drain() const;

 private:
  const Http& _http;
  std::chrono::milliseconds _delay;
  std::atomic<int> _loadsUnderWay = 0;
};

}  // namespace plumopal::platform
