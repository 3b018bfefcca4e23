#include "engine/reactive/signal.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace plumopal {
namespace {

struct Connection final : Subscription::Source {
  void Cancel() override { link.disconnect(); }
  bool IsActive() const override { return link.connected(); }

  sigc::connection link;
};

}  // namespace

struct Signal::Slots : sigc::signal<void(const void*)> {};

Subscription Signal::Connect(Slot slot, bool once) {
  if (!_slots) _slots = std::make_shared<Slots>();
  auto connection = std::make_shared<Connection>();
  // The slot is only called while it is connected, and so while `connection` lives.
  connection->link = _slots->connect([slot = std::move(slot), once, self = connection.get()](const void* arguments) {
    if (once) self->Cancel();
    slot(arguments);
  });
  return Subscription(std::move(connection));
}

void Signal::Emit(const void* arguments) {
  // A listener may destroy the signal's owner.
  if (const std::shared_ptr<Slots> slots = _slots) slots->emit(arguments);
}

void Signal::Clear() {
  if (_slots) _slots->clear();
}

}  // namespace plumopal
