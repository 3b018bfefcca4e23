/*
 * Connects the platform's push callbacks to the player's profile. Both callbacks capture this
 * component, so OnDisable has to end the listening that OnEnable began before the component goes
 * away.
 */
#include "services/push/push_token_receiver.h"

#include "platform/log.h"
#include "platform/push.h"
#include "engine/system/application.h"
#include "core/game_manager.h"
#include "core/state/profile.h"

namespace plumopal {
namespace {

platform::PushService& Service() { return Application::Platform().push; }

}  // namespace

void PushTokenReceiver::OnEnable() {
  Service().Listen([this](const std::string& token) { OnTokenReceived(token); },
                   [this](const platform::PushMessage& message) { OnMessageReceived(message); });
}

void PushTokenReceiver::OnDisable() { Service().StopListening(); }

void PushTokenReceiver::OnTokenReceived(const std::string& token) {
  // The token lets anyone send to this device, so it stays out of the log.
  Log::Info("Received a registration token");
  // The token is captured by value, because the profile may load only after this call has
  // returned. A later token overwrites an earlier one.
  GameManager::Check(*this, [token] { GameManager::Profile().DeviceToken = token; });
}

void PushTokenReceiver::OnMessageReceived(const platform::PushMessage& message) {
  Log::Info("Received a new message from: {}", message.from);
}

}  // namespace plumopal
