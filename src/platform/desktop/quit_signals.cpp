#include "platform/desktop/quit_signals.h"

#include <csignal>

#include <semaphore.h>

namespace plumopal::platform {
namespace {

// A signal handler can reach only a global, and posting a semaphore is one of the few things that it may do.
sem_t signalled;

void Post(int /*signal*/) { sem_post(&signalled); }

void HandleWith(void (*handler)(int)) {
  std::signal(SIGINT, handler);
  std::signal(SIGTERM, handler);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) {
  sem_init(&signalled, 0, 0);
  _listener = std::jthread([onSignal = std::move(onSignal)](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      if (sem_wait(&signalled) == 0 && !stop.stop_requested()) onSignal();
    }
  });
  HandleWith(Post);
}

QuitSignals::~QuitSignals() {
  HandleWith(SIG_DFL);
  _listener.request_stop();
  sem_post(&signalled);
}

}  // namespace plumopal::platform
