#pragma once

#include <deque>
#include <string>

#include "platform/links.h"

namespace plumopal::platform {

/// Links from a script. They are held to the same rule as those that reach the game on the desktop.
class HeadlessLinks final : public Links {
 public:
  explicit HeadlessLinks(const std::string& launchLink) : _launchLink(IsGameLink(launchLink) ? launchLink : "") {}

  const std::string& LaunchLink() const override { return _launchLink; }

  std::optional<std::string> TakeOpened() override {
    if (_opened.empty()) return std::nullopt;
    std::string link = std::move(_opened.front());
    _opened.pop_front();
    return link;
  }

  /// As though the system had opened `url` while the game runs. Returns false, and keeps nothing, for one that
  /// IsGameLink refuses.
  bool Open(const std::string& url) {
    if (!IsGameLink(url)) return false;
    _opened.push_back(url);
    return true;
  }

 private:
  std::string _launchLink;
  std::deque<std::string> _opened;
};

}  // namespace plumopal::platform
