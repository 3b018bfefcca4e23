#include "engine/time/worker.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/time/routine.h"

namespace plumopal {
namespace {

// The last holder of a job waits for its thread, so the run holds them all: cancelling a routine never blocks.
RunLocal<std::vector<std::shared_future<void>>> jobs;

bool IsDone(const std::shared_future<void>& job) {
  return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

bool AreWorkersBusy() { return !std::ranges::all_of(*jobs, IsDone); }

Routine detail::RunOnWorker(std::function<void()> work) {
  std::erase_if(*jobs, IsDone);
  const std::shared_future<void> job = std::async(std::launch::async, std::move(work));
  jobs->push_back(job);
  co_await NextFrame();
  co_await Until([&job] { return IsDone(job); });
  job.get();
}

}  // namespace plumopal
