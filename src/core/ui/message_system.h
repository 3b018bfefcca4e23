#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace plumopal {

/// Lets scene objects that know nothing of each other signal by message id.
namespace MessageSystem {

void Send(const std::string& message, std::any data = {});
void Send(Object& sender, const std::string& message, std::any data = {});

/// Carries every message's id.
const Event<std::string>& OnMessage();
/// Listens to one id until the owner ends.
void OnMessageSubscribe(Lifetime& owner, std::string messageId, std::function<void()> callback);

// Of the message being delivered; empty outside a delivery.
const std::string& Message();
const std::any& Data();
Object* Sender();

}  // namespace MessageSystem

/// Sends messages in its object's name.
class MessageActuator final : public Component {
 public:
  void Send(const std::string& message) const { MessageSystem::Send(Owner(), message); }
};

/// Calls back at each message of its id while it is enabled.
class MessageTrigger final : public Component {
 public:
  struct Setup {
    /// The object's name when empty.
    std::string id;
    std::function<void()> onMessage;
  };

  explicit MessageTrigger(Setup setup) : _setup(std::move(setup)) {}

 private:
  void OnCreate() override;

  Setup _setup;
};

}  // namespace plumopal
