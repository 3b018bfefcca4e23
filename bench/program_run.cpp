/*
 * Starts a program in a process group of its own and watches it from outside. A reader thread
 * stores each line of its standard error with the time it was read, and the searches go through
 * that list under the same mutex. Memory and processor time come from the program's entries in
 * /proc. The destructor first ends the whole group and only then joins the reader, which returns
 * when the pipe closes.
 */
#include "program_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process/child_program.h"

namespace plumopal::bench {

ProgramRun::ProgramRun(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment) {
  int errors[2];
  // Close-on-exec shuts both original ends in the started program; the copy that dup2 puts on
  // standard error stays open.
  if (pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("no pipe: " + std::string(std::strerror(errno)));
  const std::vector<char*> arguments = process::ArgumentVector(command);

  // Taken before the fork, so times measured from here include the start of the process itself.
  _started = Clock::now();
  _id = fork();
  if (_id < 0) throw std::runtime_error("cannot fork: " + std::string(std::strerror(errno)));
  if (_id == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    dup2(errors[1], STDERR_FILENO);
    if (FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDOUT_FILENO);
    // The group's id equals the child's, which lets kill(-_id) reach its descendants too.
    setpgid(0, 0);
    execvp(arguments[0], arguments.data());
    std::fprintf(stderr, "cannot start %s: %s\n", arguments[0], std::strerror(errno));
    // _exit leaves out the exit handlers and stdio buffers copied from the parent.
    _exit(127);
  }
  // While this process held a write end, the reader would never see the end of the file and the
  // join would hang.
  close(errors[1]);
  _reader = std::thread([this, descriptor = errors[0]] { ReadErrors(descriptor); });
}

ProgramRun::~ProgramRun() {
  if (IsRunning()) process::StopChild(_id, process::Reach::Group, std::chrono::seconds(5));
  // A grandchild may still hold the pipe open.
  kill(-_id, SIGKILL);
  _reader.join();
}

bool ProgramRun::IsRunning() {
  if (_isEnded) return false;
  // Once waitpid has reaped the child, a second call would give -1 and look like "still running",
  // hence the flag.
  _isEnded = waitpid(_id, nullptr, WNOHANG) == _id;
  return !_isEnded;
}

void ProgramRun::ReadErrors(int descriptor) {
  FILE* stream = fdopen(descriptor, "r");
  char* line = nullptr;
  std::size_t capacity = 0;
  for (ssize_t length; (length = getline(&line, &capacity, stream)) >= 0;) {
    const std::lock_guard lock(_mutex);
    // The lock is held only to append, not while getline waits for output.
    _lines.emplace_back(std::string(line, static_cast<std::size_t>(length)), Clock::now());
  }
  std::free(line);
  std::fclose(stream);
}

std::optional<std::pair<std::string, Clock::time_point>> ProgramRun::FindLine(const std::string& text) {
  const std::lock_guard lock(_mutex);
  for (const auto& line : _lines) {
    if (line.first.find(text) != std::string::npos) return line;
  }
  return std::nullopt;
}

std::vector<std::string> ProgramRun::LinesWith(const std::string& text) {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> found;
  for (const auto& line : _lines) {
    if (line.first.find(text) != std::string::npos) found.push_back(line.first);
  }
  return found;
}

std::uint64_t ProgramRun::PeakResidentBytes() const {
  std::ifstream status("/proc/" + std::to_string(_id) + "/status");
  constexpr std::uint64_t kKibibyte = 1024;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoull(line.substr(line.find_first_not_of(" \t", 6))) * kKibibyte;
  }
  return 0;
}

double ProgramRun::ProcessorSeconds() const {
  std::ifstream file("/proc/" + std::to_string(_id) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold blanks: the fields are counted from its end.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // After the name: state, then ten more, then utime and stime.
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  // The kernel counts in clock ticks: at 100 a second, 250 user and 50 system ticks make 3 s.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace plumopal::bench
