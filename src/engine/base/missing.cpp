/*
 * Gathers what was not found in one sorted set per run, which Report and Record fill and All
 * copies out.
 */
#include "engine/base/missing.h"

#include <set>

#include "platform/log.h"
#include "engine/base/run_local.h"

namespace plumopal::Missing {
namespace {

RunLocal<std::set<std::string>> entries;

bool Insert(std::string_view kind, std::string_view name) {
  return entries->insert(fmt::format("{} {}", kind, name)).second;
}

}  // namespace

void Report(std::string_view kind, std::string_view name, std::string_view reason) {
  // Logs only a new entry, so a name that Record has already entered is not logged here later.
  if (Insert(kind, name)) Log::Warning("Cannot use {} \"{}\": {}", kind, name, reason);
}

void Record(std::string_view kind, std::string_view name) { Insert(kind, name); }

std::vector<std::string> All() { return {entries->begin(), entries->end()}; }

}  // namespace plumopal::Missing
