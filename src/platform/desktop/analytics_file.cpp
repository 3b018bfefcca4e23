#include "platform/desktop/analytics_file.h"

#include <tuple>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/folder.h"

namespace plumopal::platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const AnalyticsValues& values) {
  Json object = Json::object();
  for (const AnalyticsValue& each : values) {
    object[each.name] = std::visit([](const auto& held) { return Json(held); }, each.value);
  }
  return object;
}

std::string ToLine(const Json& report) { return report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n'; }

/// The whole lines within the last `bytes` of the text.
std::string LastLines(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  const std::size_t cut = text.find('\n', text.size() - bytes - 1);
  return cut == std::string::npos ? "" : text.substr(cut + 1);
}

}  // namespace

AnalyticsFile::AnalyticsFile(DataFolder& folder, int number)
    : _folder(folder), _path(fmt::format("analytics-{}.jsonl", number)) {
  // A kill in the middle of an append can leave half a line at the end, which the next report would run into.
  const std::string text = _folder.Read(_path).value_or("");
  if (!text.empty() && text.back() != '\n') {
    const std::size_t whole = text.rfind('\n') + 1;  // 0 when not even the first line was finished
    std::ignore = _folder.Replace(_path, text.substr(0, whole));
  }
}

void AnalyticsFile::ReportEvent(std::string_view name, const AnalyticsValues& parameters) {
  Append(ToLine({{"event", name}, {"parameters", ToJson(parameters)}}));
}

void AnalyticsFile::ReportProfile(const AnalyticsValues& attributes) {
  Append(ToLine({{"profile", ToJson(attributes)}}));
}

void AnalyticsFile::Append(const std::string& line) {
  // The folder logs a failed write, and a lost report is no reason to disturb the game.
  if (_folder.SizeOf(_path) + line.size() <= kMaxBytes) {
    std::ignore = _folder.Append(_path, line);
  } else {
    std::ignore = _folder.Replace(_path, LastLines(_folder.Read(_path).value_or("") + line, kMaxBytes / 2));
  }
}

}  // namespace plumopal::platform
