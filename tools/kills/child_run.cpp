#include "child_run.h"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process/child_program.h"

namespace plumopal::kills {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

/// Reads what is there; false once the pipe is closed.
bool Drain(int pipe, std::string& into) {
  char buffer[1 << 16];
  const ssize_t got = read(pipe, buffer, sizeof buffer);
  if (got > 0) into.append(buffer, got);
  return got > 0 || (got < 0 && errno == EINTR);
}

/// In the forked child: reads `commands`, answers into `replies`, logs into `log`, and becomes the program.
[[noreturn]] void BecomeChild(const std::vector<char*>& argv, int commands, int replies, int log,
                              std::uint64_t fileSizeLimit) {
  dup2(commands, STDIN_FILENO);
  dup2(replies, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  if (fileSizeLimit > 0) {
    // A write that would pass the limit then fails as on a full disk, rather than ending the program.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fileSizeLimit, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  execv(argv[0], argv.data());
  _exit(127);
}

/// What is left in the pipes, without waiting on anything that the program started and that still holds them.
void ReadWhatIsLeft(const std::array<pollfd, 2>& pipes, Ending& ending) {
  for (const pollfd& pipe : pipes) {
    if (pipe.fd < 0) continue;
    fcntl(pipe.fd, F_SETFL, O_NONBLOCK);
    std::string& into = &pipe == &pipes[0] ? ending.replies : ending.log;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(pipe.fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR);) {
      if (got > 0) into.append(buffer, got);
    }
  }
}

/// Kills the child when it still runs with its pipes open; else gives its status, when it has already ended.
int KillIfRunning(pid_t child, bool isOpen, Ending& ending) {
  int status = 0;
  // Once the pipes are closed the program is ending anyway; only one still running at the deadline counts as killed.
  if (isOpen && waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    ending.killed = true;
  } else {
    ending.hung = false;
  }
  return status;
}

}  // namespace

Ending RunChild(const std::vector<std::string>& arguments, const std::filesystem::path& input,
                const ChildLimits& limits) {
  const std::vector<char*> argv = process::ArgumentVector(arguments);
  const int commands = open(input.c_str(), O_RDONLY | O_CLOEXEC);
  int replies[2];
  int log[2];
  if (commands < 0 || pipe2(replies, O_CLOEXEC) != 0 || pipe2(log, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot start a run");
  }

  const pid_t child = fork();
  if (child == 0) BecomeChild(argv, commands, replies[1], log[1], limits.fileSizeLimit);
  close(commands);
  close(replies[1]);
  close(log[1]);
  if (child < 0) throw std::runtime_error("cannot start a run");

  std::optional<Clock::time_point> deadline;
  if (limits.life && !limits.fromFirstSave) deadline = After(*limits.life);
  std::optional<Clock::time_point> silentUntil;
  if (limits.silence) silentUntil = After(*limits.silence);

  Ending ending;
  // Both pipes are read until the program closes them, which it does as it ends.
  std::array<pollfd, 2> pipes{pollfd{.fd = replies[0], .events = POLLIN}, pollfd{.fd = log[0], .events = POLLIN}};
  while (pipes[0].fd >= 0 || pipes[1].fd >= 0) {
    constexpr auto kUntilItWrites = std::chrono::milliseconds(100);
    auto wait = kUntilItWrites;
    for (const auto& moment : {deadline, silentUntil}) {
      if (moment) wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*moment - Clock::now()));
    }
    if (deadline && Clock::now() >= *deadline) break;
    if (silentUntil && Clock::now() >= *silentUntil) {
      ending.hung = true;
      break;
    }
    if (poll(pipes.data(), pipes.size(), static_cast<int>(std::max<long>(wait.count(), 0))) <= 0) continue;
    for (pollfd& pipe : pipes) {
      if (pipe.fd < 0 || pipe.revents == 0) continue;
      std::string& into = &pipe == &pipes[0] ? ending.replies : ending.log;
      const std::size_t before = into.size();
      if (!Drain(pipe.fd, into)) pipe.fd = -1;
      if (into.size() > 2 * limits.logTail && &into == &ending.log) into.erase(0, into.size() - limits.logTail);
      if (&pipe == &pipes[0] && into.size() > before && limits.silence) silentUntil = After(*limits.silence);
    }
    if (!deadline && limits.life && ending.log.find("info: Saving ") != std::string::npos) {
      // The log is whole while it is searched: only a child whose life counts from its start keeps a tail.
      deadline = After(*limits.life);
    }
  }
  int status = KillIfRunning(child, pipes[0].fd >= 0 || pipes[1].fd >= 0, ending);
  ReadWhatIsLeft(pipes, ending);
  close(replies[0]);
  close(log[0]);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!ending.killed) ending.status = process::ExitStatus(status);
  return ending;
}

}  // namespace plumopal::kills
