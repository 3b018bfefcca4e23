#pragma once

#include <string>

namespace plumopal {

/// The values that differ from one deployment of the game to the next, from the asset Deployment.json.
struct Deployment {
  /// One advertisement slot's ids at the ad network.
  struct AdUnit {
    std::string android;
    std::string ios;
  };

  /// Read at the first use in a run.
  static const Deployment& Get();

  /// Without one the game plays from its built-in configuration and sends nothing anywhere.
  bool HasBackend() const { return !backend.empty(); }

  /// The back-end's origin, without a trailing slash; empty for none. The option --backend goes over the file.
  std::string backend;
  std::string privacyPolicyUrl;
  std::string termsOfUseUrl;
  /// The query of a link that grants the one-time bonus.
  std::string bonusCode;
  AdUnit interstitialStatic;
  AdUnit interstitialVideo;
  AdUnit rewarded;
};

}  // namespace plumopal
