/*
 * Acts as a push service by calling the stored listeners directly, on the caller's thread. A token
 * is reported once both it and a listener are present, whichever comes first: Listen reports a
 * token already held, and Renew reports to a listener already set. StopListening keeps the token,
 * so the next Listen reports it again.
 */
#include "platform/local_push.h"

#include <nlohmann/json.hpp>

#include "platform/folder.h"

namespace plumopal::platform {

std::string DeployedPushToken(const Folder& assets) {
  // With exceptions off, malformed text parses to a discarded value, which fails the object test
  // below.
  const auto document = nlohmann::json::parse(assets.Read("Deployment.json").value_or(""), nullptr, false);
  if (!document.is_object()) return {};
  const auto token = document.find("pushToken");
  return token != document.end() && token->is_string() ? token->get<std::string>() : std::string();
}

void LocalPushService::Listen(TokenListener onToken, MessageListener onMessage) {
  _onToken = std::move(onToken);
  _onMessage = std::move(onMessage);
  Report();
}

void LocalPushService::StopListening() {
  _onToken = nullptr;
  _onMessage = nullptr;
}

void LocalPushService::Renew(std::string token) {
  _token = std::move(token);
  Report();
}

void LocalPushService::Deliver(const PushMessage& message) {
  // A copy, since the listener may stop listening.
  if (const MessageListener listener = _onMessage) listener(message);
}

void LocalPushService::Report() {
  if (_token.empty()) return;
  if (const TokenListener listener = _onToken) listener(_token);
}

}  // namespace plumopal::platform
