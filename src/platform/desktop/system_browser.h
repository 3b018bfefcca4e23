#pragma once

#include "platform/browser.h"

namespace plumopal::platform {

/// Hands the address to xdg-open.
class SystemBrowser final : public Browser {
 private:
  bool Launch(const std::string& url) override;
};

}  // namespace plumopal::platform
