/*
 * Appends each launched address, repeats included, and reports success, so the list can be read
 * back in the order of the launches.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/browser.h"

namespace plumopal::platform {

/// Notes the addresses and opens nothing.
class HeadlessBrowser final : public Browser {
 public:
  const std::vector<std::string>& Opened() const { return _opened; }

 private:
  bool Launch(const std::string& url) override {
    _opened.push_back(url);
    return true;
  }

  std::vector<std::string> _opened;
};

}  // namespace plumopal::platform
