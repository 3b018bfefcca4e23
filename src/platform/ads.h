#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plumopal::platform {

enum class AdFormat { Interstitial, Rewarded };

enum class AdEvent { Loaded, FailedToLoad, FailedToShow, Opening, Closed, RewardEarned };

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// One advertisement. Nothing more is reported about it once it is destroyed.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual bool IsLoaded() const = 0;
};

class AdNetwork {
 public:
  /// May be called on any thread. `details` is for the log.
  using Listener = std::function<void(AdEvent event, std::string_view details)>;

  virtual ~AdNetwork() = default;

  virtual std::string_view Name() const = 0;
  virtual void Initialize(std::function<void(std::string_view status)> onDone) = 0;
  [[nodiscard]] virtual std::unique_ptr<Ad> Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                                                 Listener listener) = 0;
};

}  // namespace plumopal::platform
