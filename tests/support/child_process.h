#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace plumopal::test {

/// The path of one of the project's programs, from the same build as the tests.
std::string BuiltProgram(const std::string& name);

/// Runs `work` in a child process, killing it the `stop`th time that it enters or leaves a system call.
/// False when the child got to its end first.
bool KillAtSystemCall(int stop, const std::function<void()>& work);

/// A running program with its output collected. Destroying it ends the program: SIGTERM, and SIGKILL when it has
/// not ended 5 s later.
class ChildProcess {
 public:
  /// The first word is looked up in PATH. To change the environment, begin with "env".
  explicit ChildProcess(std::vector<std::string> command, const std::string& input = "");
  ~ChildProcess();

  pid_t Id() const { return _id; }
  /// Blocks until the program ends. Gives its exit status, or the negative of the signal that killed it.
  int Wait();
  /// What it has written so far.
  std::string Output() const { return _streams.Read("output"); }
  std::string Errors() const { return _streams.Read("errors"); }

 private:
  TempFolder _streams;
  /// 0 once it has ended.
  pid_t _id = 0;
};

}  // namespace plumopal::test
