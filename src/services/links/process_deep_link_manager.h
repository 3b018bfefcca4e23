#pragma once

#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

namespace plumopal {

/// Receives the links that open the game, at launch and while it runs. One whose query is the bonus code leaves the
/// one-time bonus pending, for the game manager to show and grant.
class ProcessDeepLinkManager final : public Singleton<ProcessDeepLinkManager> {
 public:
  /// Whether the text after the link's first "?", up to the next "?" or the end, is exactly `code`. A link without
  /// "?" never matches, and nothing matches an empty code.
  static bool IsBonusLink(std::string_view url, std::string_view code);

  /// Handles one link.
  void OnDeepLinkActivated(const std::string& url);

  /// The last link received; "[none]" when the game was launched without one and none came since.
  const std::string& DeeplinkUrl() const { return _deeplinkURL; }

 private:
  void OnCreate() override;

  std::string _deeplinkURL = "[none]";
};

}  // namespace plumopal
