#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/time/task.h"

namespace plumopal {

/// Whether any worker task is under way.
bool AreWorkersBusy();

namespace detail {
Routine RunOnWorker(std::function<void()> work);
}

/// `co_await OnWorker<T>(work)` runs `work` on another thread and goes on with its result on the main thread.
/// The work must own all that it touches: when the routine is cancelled it still runs to its end, and the run's end
/// waits for it.
template <class T>
Task<T> OnWorker(std::function<T()> work) {
  const auto result = std::make_shared<std::optional<T>>();
  Routine job = detail::RunOnWorker([result, work = std::move(work)] { result->emplace(work()); });
  co_await job;
  co_return std::move(**result);  // NOLINT(bugprone-unchecked-optional-access): the job has filled it
}

}  // namespace plumopal
