/*
 * Receives log messages through a redirect and stores copies, since each arrives as a view.
 */
#include "support/log_capture.h"

namespace plumopal::test {

LogCapture::LogCapture() {
  Log::Redirect([this](Log::Level level, std::string_view message) {
    _lines.emplace_back(message);
    if (level != Log::Level::Info) _problems.emplace_back(message);
  });
}

// The callback holds `this`, so it must not outlive the object.
LogCapture::~LogCapture() { Log::Redirect({}); }

}  // namespace plumopal::test
