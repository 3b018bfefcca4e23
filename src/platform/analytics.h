#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plumopal::platform {

struct AnalyticsValue {
  std::string name;
  std::variant<std::string, int> value;
};

using AnalyticsValues = std::vector<AnalyticsValue>;

/// A service that learns what the player does. Delivery is its own affair: a report never fails.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void ReportEvent(std::string_view name, const AnalyticsValues& parameters) = 0;
  virtual void ReportProfile(const AnalyticsValues& attributes) = 0;
};

}  // namespace plumopal::platform
