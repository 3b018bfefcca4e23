#pragma once

#include "platform/log.h"
#include "engine/system/application.h"

/// Lines that only a development build logs. Each takes a function that makes the text, which other builds never call.
namespace plumopal::LogUtil {

template <class Message>
void Debug(Message message) {
  if (Application::Info().development) Log::Write(Log::Level::Info, message());
}

template <class Message>
void Warning(Message message) {
  if (Application::Info().development) Log::Write(Log::Level::Warning, message());
}

}  // namespace plumopal::LogUtil
