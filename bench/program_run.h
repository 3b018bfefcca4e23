#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace plumopal::bench {

using Clock = std::chrono::steady_clock;

/// Another program, started with its own environment, its standard error read line by line as it comes.
/// Destroying it stops the program: SIGTERM, and SIGKILL when it has not ended 5 s later.
class ProgramRun {
 public:
  /// `environment` is added to this process's own. Throws when the program cannot be started.
  ProgramRun(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t Id() const { return _id; }
  Clock::time_point Started() const { return _started; }
  bool IsRunning();

  /// The first line of standard error that contains `text`, and when it came; nothing while none has.
  std::optional<std::pair<std::string, Clock::time_point>> FindLine(const std::string& text);
  /// Every line so far that contains `text`.
  std::vector<std::string> LinesWith(const std::string& text);

  /// VmHWM in /proc: the most memory that the program has held resident so far, in bytes.
  std::uint64_t PeakResidentBytes() const;
  /// User and system time of all its threads so far.
  double ProcessorSeconds() const;

 private:
  void ReadErrors(int descriptor);

  pid_t _id = -1;
  Clock::time_point _started;
  std::mutex _mutex;
  std::vector<std::pair<std::string, Clock::time_point>> _lines;
  std::thread _reader;
  bool _isEnded = false;
};

}  // namespace plumopal::bench
