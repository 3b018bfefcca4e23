#pragma once

#include <functional>
#include <string>

namespace plumopal::platform {

/// A message that the push service delivered while the game runs.
struct PushMessage {
  /// Who sent it.
  std::string from;
  std::string body;
};

/// The service that lets the back-end reach this device. Main thread only: its events come during `Listen` or a
/// frame, never from another thread.
class PushService {
 public:
  using TokenListener = std::function<void(const std::string& token)>;
  using MessageListener = std::function<void(const PushMessage& message)>;

  virtual ~PushService() = default;

  /// Replaces the listeners. A token that the service holds already is reported at once, and each new one later.
  virtual void Listen(TokenListener onToken, MessageListener onMessage) = 0;
  /// Nothing is reported any more.
  virtual void StopListening() = 0;
};

}  // namespace plumopal::platform
