#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plumopal::kills {

/// When to kill a child, and what it may write.
struct ChildLimits {
  /// When not 0, every write that would make a file larger than this fails as on a full disk.
  std::uint64_t fileSizeLimit = 0;
  /// Wall-clock seconds until it is killed; none for one that may run until it ends.
  std::optional<double> life;
  /// Whether `life` is counted from the first save in its log rather than from its start.
  bool fromFirstSave = false;
  /// It is killed as hung once its standard output has been silent for that many wall-clock seconds.
  std::optional<double> silence;
  /// Only the end of its standard error is kept, up to about this many bytes, for a child that logs for hours.
  std::size_t logTail = SIZE_MAX;
};

struct Ending {
  /// Ended by a kill: at the end of its life, or as hung.
  bool killed = false;
  bool hung = false;
  /// Of a child that ended by itself: its exit status, or the negative of the signal that ended it.
  int status = 0;
  /// Its standard error.
  std::string log;
  /// Its standard output.
  std::string replies;
};

/// Starts the program `arguments[0]` with its standard input from `input`, and returns once it has ended.
Ending RunChild(const std::vector<std::string>& arguments, const std::filesystem::path& input,
                const ChildLimits& limits);

}  // namespace plumopal::kills
