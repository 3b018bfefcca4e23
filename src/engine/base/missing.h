#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the game asked for by name and did not find. The game goes on without it; tests demand an empty list.
namespace plumopal::Missing {

/// Records "<kind> <name>" and, the first time, logs it with the reason.
void Report(std::string_view kind, std::string_view name, std::string_view reason = "not found");

/// Records it without a log line.
void Record(std::string_view kind, std::string_view name);

/// Everything recorded in this run, sorted.
std::vector<std::string> All();

}  // namespace plumopal::Missing
