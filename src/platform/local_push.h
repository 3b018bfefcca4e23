#pragma once

#include <optional>
#include <string>

#include "platform/push.h"

namespace plumopal::platform {

class Folder;

/// The push token that the deployment names: the entry "pushToken" of the asset Deployment.json, or empty.
std::string DeployedPushToken(const Folder& assets);

/// A push service that reaches no server: it reports the token that it is given, if any, and whatever a test hands
/// it.
class LocalPushService final : public PushService {
 public:
  /// An empty token is never reported.
  explicit LocalPushService(std::string token) : _token(std::move(token)) {}

  void Listen(TokenListener onToken, MessageListener onMessage) override;
  void StopListening() override;

  /// A new token, as the service reports one after it has renewed the registration.
  void Renew(std::string token);
  void Deliver(const PushMessage& message);

 private:
  void Report();

  std::string _token;
  TokenListener _onToken;
  MessageListener _onMessage;
};

}  // namespace plumopal::platform
