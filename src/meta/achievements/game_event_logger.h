#pragma once

#include <string>

/// Counts named events in the player's profile. Each plant that is grown is one, named by the plant's id.
namespace plumopal::GameEventLogger {

/// Counts one event and announces the cups that it wins.
void FireEvent(const std::string& key);
/// 0 for an event that has never happened.
int GetEvent(const std::string& key);
/// Whether it has happened. "none" always has.
bool HasEvent(const std::string& key);

}  // namespace plumopal::GameEventLogger
