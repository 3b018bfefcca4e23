#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The game's log, on standard error. Safe to call from any thread.
namespace plumopal::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Sends every line to `sink` in place of standard error; an empty function restores that.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace plumopal::Log
