/*
 * Formats the remaining time for a timer, unpadded: an hour, five minutes and nine seconds read
 * "1:5:9".
 */
#include "meta/tasks/views/countdown_text.h"

#include <fmt/core.h>

namespace plumopal {

std::string CountdownText(std::optional<TimeSpan> left) {
  if (!left) return "--:--";
  if (*left < TimeSpan()) return "00:00:00";
  return fmt::format("{}:{}:{}", left->Hours(), left->Minutes(), left->Seconds());
}

}  // namespace plumopal
