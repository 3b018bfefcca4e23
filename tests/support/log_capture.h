#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace plumopal::test {

/// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return _lines; }
  /// The warnings and errors among the lines.
  const std::vector<std::string>& Problems() const { return _problems; }

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _problems;
};

}  // namespace plumopal::test
