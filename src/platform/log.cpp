/*
 * Passes log lines from all threads through one mutex, to a replacement sink if there is one and
 * to spdlog otherwise. The sink runs while the mutex is held, so it must not log or call Redirect
 * itself: the mutex is not recursive. In return, the previous sink is no longer running once
 * Redirect has returned.
 */
#include "platform/log.h"

#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace plumopal::Log {
namespace {

struct Output {
  Output() { logger.set_pattern("%T.%e %l: %v"); }

  std::mutex mutex;
  spdlog::logger logger{"plumopal", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::function<void(Level, std::string_view)> redirect;
};

Output& TheOutput() {
  // Built on first use, so that constructors of other static objects can log too.
  static Output output;
  return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  if (output.redirect) {
    output.redirect(level, message);
  } else {
    output.logger.log(ToSpdlog(level), message);
  }
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.redirect = std::move(sink);
}

}  // namespace plumopal::Log
