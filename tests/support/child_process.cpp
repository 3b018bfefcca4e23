/*
 * Runs work outside the test's own process, either as a fork traced by its parent or as a separate
 * program. A ChildProcess has its streams redirected to files in a temporary folder, so output can
 * be read while the program still runs and no pipe can fill up and block it.
 */
#include "support/child_process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process/child_program.h"

namespace plumopal::test {

std::string BuiltProgram(const std::string& name) {
  // The link leads to the running test binary, so the result is a neighbour in its folder.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool KillAtSystemCall(int stop, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    // The SIGSTOP hands control to the parent before any of the work has begun.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) work();
    // _exit skips the exit handlers and buffered output that the fork copied from the parent.
    _exit(0);
  }
  int status = 0;
  for (int stops = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); ++stops) {
    // Stop 0 is that first SIGSTOP, so a `stop` of 0 kills the child before `work` starts. After
    // the kill, the next waitpid reports a signal and the loop ends.
    stops == stop ? kill(child, SIGKILL) : ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
  }
  return WIFSIGNALED(status);
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
  _streams.Write("input", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const auto redirect = [&](int stream, const char* name) {
    // There is no O_TRUNC, which would wipe the input written above.
    posix_spawn_file_actions_addopen(&actions, stream, (_streams.Path() / name).c_str(), O_RDWR | O_CREAT, 0600);
  };
  redirect(STDIN_FILENO, "input");
  redirect(STDOUT_FILENO, "output");
  redirect(STDERR_FILENO, "errors");

  const std::vector<char*> words = process::ArgumentVector(command);
  const int error = posix_spawnp(&_id, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
  if (_id == 0) return;
  process::StopChild(std::exchange(_id, 0), process::Reach::Child, std::chrono::seconds(5));
}

// The id is cleared first, so the destructor does not signal a process that has already been
// waited for.
int ChildProcess::Wait() { return process::WaitForChild(std::exchange(_id, 0)); }

}  // namespace plumopal::test
