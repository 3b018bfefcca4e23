#pragma once

#include <string>

namespace plumopal::platform {

/// The system's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  /// Opens an http or https address. Anything else is refused with a log line.
  bool Open(const std::string& url);

 private:
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace plumopal::platform
