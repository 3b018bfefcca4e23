#include "platform/desktop/ytdlp_streams.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/http.h"

namespace plumopal::platform {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// A video's description is some hundred kilobytes; anything far larger is not one.
constexpr std::size_t kMaxOutputBytes = std::size_t{16} << 20;
constexpr std::size_t kMaxErrorBytes = 4096;

std::string SystemMessage(int error) { return std::generic_category().message(error); }

/// Both ends close with it.
struct Pipe {
  Pipe() {
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw StreamError("no pipe for yt-dlp: " + SystemMessage(errno));
  }
  ~Pipe() {
    for (int& end : ends) CloseEnd(end);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  static void CloseEnd(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }
  int& Read() { return ends[0]; }
  int& Write() { return ends[1]; }

  std::array<int, 2> ends{-1, -1};
};

/// Only what the program needs to find itself, its language and the way out to the network; the user's home is
/// hidden from it, so no folder of theirs is read or written.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> environment{"HOME=/nonexistent", "LANG=C.UTF-8"};
  for (const char* name : {"PATH", "http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                           "ALL_PROXY", "NO_PROXY"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string LastLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text.substr(text.find_last_of('\n') + 1);
}

struct Finished {
  std::string output;
  std::string errors;
  int status = 0;
};

/// Starts the program in a process group of its own, with nothing to read and its output and errors on the pipes.
pid_t Spawn(const YtDlpOptions& options, std::vector<std::string>& arguments, Pipe& output, Pipe& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output.Write(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.Write(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<std::string> environment = ChildEnvironment();
  pid_t child = 0;
  const int spawnError = posix_spawnp(&child, options.program.c_str(), &actions, &attributes,
                                      Pointers(arguments).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawnError == ENOENT) throw StreamError(options.program + " is not installed: no video site can be asked");
  if (spawnError != 0) throw StreamError("cannot run " + options.program + ": " + SystemMessage(spawnError));
  Pipe::CloseEnd(output.Write());
  Pipe::CloseEnd(errors.Write());
  return child;
}

/// Runs the program and reads what it prints until it ends, or kills it and all its children at the deadline.
Finished Run(const YtDlpOptions& options, std::vector<std::string> arguments) {
  Pipe output;
  Pipe errors;
  const pid_t child = Spawn(options, arguments, output, errors);

  Finished finished;
  const Clock::time_point deadline = Clock::now() + options.timeLimit;
  bool overLimit = false;
  std::array<pollfd, 2> watched{pollfd{output.Read(), POLLIN, 0}, pollfd{errors.Read(), POLLIN, 0}};
  while ((watched[0].fd >= 0 || watched[1].fd >= 0) && !overLimit) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      overLimit = true;
      break;
    }
    if (poll(watched.data(), watched.size(), static_cast<int>(left.count()) + 1) < 0 && errno != EINTR) break;
    for (std::size_t index = 0; index < watched.size(); ++index) {
      if (watched[index].fd < 0 || watched[index].revents == 0) continue;
      std::array<char, 65536> chunk{};
      const ssize_t read = ::read(watched[index].fd, chunk.data(), chunk.size());
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) {
        watched[index].fd = -1;
        continue;
      }
      std::string& text = index == 0 ? finished.output : finished.errors;
      text.append(chunk.data(), static_cast<std::size_t>(read));
      if (index == 1 && text.size() > kMaxErrorBytes) text.erase(0, text.size() - kMaxErrorBytes);
      if (index == 0 && text.size() > kMaxOutputBytes) overLimit = true;
    }
  }
  // A program may close its output and still linger, so the deadline holds for its end too.
  while (!overLimit && waitpid(child, &finished.status, WNOHANG) == 0) {
    overLimit = Clock::now() >= deadline;
    if (!overLimit) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (overLimit) {
    kill(-child, SIGKILL);
    while (waitpid(child, &finished.status, 0) < 0 && errno == EINTR) {
    }
  }
  if (overLimit && finished.output.size() > kMaxOutputBytes) throw StreamError(options.program + " printed too much");
  if (overLimit) {
    throw StreamError(options.program + " took longer than " + std::to_string(options.timeLimit.count()) + " ms");
  }
  return finished;
}

std::string Text(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// yt-dlp writes "none" for a track that is not there, and leaves out a codec that it does not know: a video found on
// a page may well carry both.
bool IsMuxed(const json& format) { return Text(format, "vcodec") != "none" && Text(format, "acodec") != "none"; }

bool IsDirect(const json& format) {
  const std::string protocol = Text(format, "protocol");
  return (protocol.empty() || protocol == "http" || protocol == "https") && IsWebAddress(Text(format, "url"));
}

}  // namespace

YtDlpStreams::YtDlpStreams(std::vector<std::filesystem::path> episodeFolders, YtDlpOptions options)
    : StreamResolver(std::move(episodeFolders)), _options(std::move(options)) {}

StreamManifest YtDlpStreams::AskSite(const std::string& address) {
  const Finished finished = Run(_options, {_options.program, "--ignore-config", "--no-cache-dir", "--no-playlist",
                                           "--no-warnings", "-J", "--", address});
  if (!WIFEXITED(finished.status) || WEXITSTATUS(finished.status) != 0) {
    const std::string reason = LastLine(finished.errors);
    throw StreamError(_options.program + " failed for " + address + (reason.empty() ? "" : ": " + reason));
  }
  return ManifestFromYtDlp(finished.output);
}

StreamManifest ManifestFromYtDlp(const std::string& text) {
  const json video = json::parse(text, nullptr, false);
  if (!video.is_object()) throw StreamError("yt-dlp printed no description of a video");
  if (Text(video, "_type") == "playlist") throw StreamError("the address is a playlist, not one video");
  const auto formats = video.find("formats");
  // A video of a single format is described by its own fields.
  const json single = json::array({video});
  const json& list = formats != video.end() && formats->is_array() ? *formats : single;

  StreamManifest manifest;
  for (const json& format : list) {
    if (!format.is_object() || !IsMuxed(format) || !IsDirect(format)) continue;
    const auto height = format.find("height");
    std::string container = Text(format, "ext");
    std::ranges::transform(container, container.begin(), [](unsigned char letter) { return std::tolower(letter); });
    manifest.muxed.push_back({
        .container = std::move(container),
        .videoQuality = height != format.end() && height->is_number_integer() ? height->get<int>() : 0,
        .url = Text(format, "url"),
    });
  }
  return manifest;
}

}  // namespace plumopal::platform
