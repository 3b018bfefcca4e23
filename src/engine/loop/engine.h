#pragma once

#include <cstdint>

#include "platform/services.h"
#include "engine/reactive/subscription.h"

namespace plumopal {

/// One run of the game, from its construction to the clean quit that its destruction is. One at a time.
class Engine {
 public:
  /// The platform must outlive the engine. The same seed, clock, files and events give the same run.
  Engine(const platform::Services& services, std::uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Takes the window's events and, unless they leave the game in the background or quitting, runs one frame.
  void RunFrame();

  bool IsInBackground() const { return _isInBackground; }

 private:
  void TakeEvents();
  void SetInBackground(bool isInBackground);

  double _lastFrameTime;
  bool _isInBackground = false;
  Lifetime _lifetime;
};

}  // namespace plumopal
