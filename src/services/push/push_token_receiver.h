#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumopal::platform {
struct PushMessage;
}

namespace plumopal {

/// Listens to the push service while it is enabled. The latest registration token goes into the player's profile,
/// once that is loaded, so that the next save takes it to the back-end; a message is only logged.
class PushTokenReceiver final : public Component {
 public:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::PushMessage& message);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace plumopal
