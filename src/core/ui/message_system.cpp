/*
 * Broadcasts named messages to the subscribers, and keeps the message, its data and its sender in
 * one shared slot while they are being delivered. Listeners read the slot through the accessors.
 */
#include "core/ui/message_system.h"

#include <utility>

#include "engine/base/run_local.h"

namespace plumopal {
namespace {

struct Delivery {
  std::string message;
  std::any data;
  Ref<Object> sender;
};

RunLocal<Delivery> delivery;
RunLocal<Event<std::string>> onMessage;

// If a listener of "A" sends "B", the slot holds "B" during the inner call and "A" again
// afterwards.
void Deliver(Ref<Object> sender, const std::string& message, std::any data) {
  // A listener may send a message of its own, after which the outer delivery goes on.
  Delivery outer = std::exchange(*delivery, Delivery{message, std::move(data), sender});
  onMessage->Raise(message);
  *delivery = std::move(outer);
}

}  // namespace

namespace MessageSystem {

void Send(const std::string& message, std::any data) { Deliver({}, message, std::move(data)); }

void Send(Object& sender, const std::string& message, std::any data) { Deliver(sender, message, std::move(data)); }

const Event<std::string>& OnMessage() { return *onMessage; }

void OnMessageSubscribe(Lifetime& owner, std::string messageId, std::function<void()> callback) {
  onMessage->Subscribe(owner, [id = std::move(messageId), callback = std::move(callback)](const std::string& message) {
    if (message == id) callback();
  });
}

// The reference is to the shared slot, whose content changes with the next delivery, so a listener
// that needs the text for longer must copy it.
const std::string& Message() { return delivery->message; }

const std::any& Data() { return delivery->data; }

Object* Sender() { return delivery->sender.Get(); }

}  // namespace MessageSystem

void MessageTrigger::OnCreate() {
  // The id is settled here, so renaming the object later has no effect.
  MessageSystem::OnMessageSubscribe(*this, _setup.id.empty() ? Owner().Name() : _setup.id, [this] {
    // Checked at each message, as the subscription lasts even while the component isn't running.
    if (IsRunning()) _setup.onMessage();
  });
}

}  // namespace plumopal
