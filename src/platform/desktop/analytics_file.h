#pragma once

#include <cstddef>
#include <string>

#include "platform/analytics.h"

namespace plumopal::platform {

class DataFolder;

/// An analytics service that sends nothing anywhere: each report is a line of JSON in `analytics-<number>.jsonl`.
class AnalyticsFile final : public Analytics {
 public:
  /// A file that would grow beyond this drops its older half.
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 10;

  /// `folder` must outlive the service.
  AnalyticsFile(DataFolder& folder, int number);

  void ReportEvent(std::string_view name, const AnalyticsValues& parameters) override;
  void ReportProfile(const AnalyticsValues& attributes) override;

 private:
  void Append(const std::string& line);

  DataFolder& _folder;
  std::string _path;
};

}  // namespace plumopal::platform
