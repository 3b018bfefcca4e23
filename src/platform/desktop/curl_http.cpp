/*
 * Carries HTTP requests on one worker thread that drives a libcurl multi handle. Start checks a
 * request, queues a CurlJob and wakes the worker, which tends each job, lets libcurl move the data
 * and takes finished jobs off the list. The caller's CurlTransfer shares the job, so the response
 * stays readable after that. _mutex guards the list, and curl_multi_wakeup is how other threads
 * cut the worker's poll short.
 */
#include "platform/desktop/curl_http.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>
#include <stdexcept>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/desktop/curl_job.h"
#include "platform/desktop/curl_library.h"

namespace plumopal::platform {
namespace {

// A stalled transfer raises no event on its socket, so the worker must wake by itself to notice
// it.
constexpr int kStallCheckMilliseconds = 100;
constexpr int kUntilWoken = std::numeric_limits<int>::max();

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(std::shared_ptr<CurlJob> job, std::shared_ptr<void> multi)
      : _job(std::move(job)), _multi(std::move(multi)) {}

  ~CurlTransfer() override {
    if (_detached) return;
    _job->Cancel();
    Curl().curl_multi_wakeup(_multi.get());
  }

  bool IsDone() const override { return !_job->IsUnderWay(); }
  float Progress() const override { return _job->Progress(); }
  const HttpResponse& Response() const override { return _job->Response(); }
  void Detach() override { _detached = true; }

 private:
  std::shared_ptr<CurlJob> _job;
  std::shared_ptr<void> _multi;
  bool _detached = false;
};

/// A line break would let a stored text, such as an entity tag, add headers of its own.
bool BreaksLine(const HttpHeader& header) {
  // The length is given so that the null character counts as part of the set.
  return (header.name + header.value).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

/// TLS libraries write to their sockets in a way that would end the program when the server has hung up.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
  // Without a worker, libcurl may never have been loaded, and Curl() could throw here.
  if (!_worker.joinable()) return;
  _worker.request_stop();
  Curl().curl_multi_wakeup(_multi.get());
  _worker.join();
  // The worker has ended, so nothing else changes the list. Jobs left unfinished would keep their
  // handles and could look under way for ever.
  for (const auto& job : _jobs) job->Finish(CURLE_ABORTED_BY_CALLBACK);
}

bool CurlHttp::IsReachable() const {
  ifaddrs* addresses = nullptr;
  if (getifaddrs(&addresses) != 0) return true;  // Unknown: let the request find out.
  bool reachable = false;
  for (const ifaddrs* address = addresses; address; address = address->ifa_next) {
    reachable |= (address->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(addresses);
  return reachable;
}

std::unique_ptr<HttpTransfer> CurlHttp::Start(HttpRequest request) {
  if (!IsWebAddress(request.url)) return FailedTransfer(HttpError::Invalid, "Not an http or https address");
  if (std::ranges::any_of(request.headers, BreaksLine)) return FailedTransfer(HttpError::Invalid, "Malformed header");

  const std::scoped_lock lock(_mutex);
  if (!_multi) {
    try {
      Curl();
    } catch (const std::runtime_error& missing) {
      return FailedTransfer(HttpError::Network, missing.what());
    }
    Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    // Must be set before the worker starts, which uses it without the lock.
    _multi.reset(Curl().curl_multi_init(), Curl().curl_multi_cleanup);
    _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
  _jobs.push_back(std::make_shared<CurlJob>(std::move(request)));
  Curl().curl_multi_wakeup(_multi.get());
  return std::make_unique<CurlTransfer>(_jobs.back(), _multi);
}

int CurlHttp::RequestsUnderWay() const {
  const std::scoped_lock lock(_mutex);
  return CountUnderWay();
}

void CurlHttp::Drain(double seconds) {
  std::unique_lock lock(_mutex);
  _jobEnded.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return CountUnderWay() == 0; });
}

// The caller must hold _mutex.
int CurlHttp::CountUnderWay() const { return static_cast<int>(std::ranges::count_if(_jobs, &CurlJob::IsUnderWay)); }

// The copy lets Advance run without the lock, so Start need not wait for libcurl, and its shared
// pointers keep the jobs alive meanwhile.
CurlHttp::Jobs CurlHttp::CopyJobs() const {
  const std::scoped_lock lock(_mutex);
  return _jobs;
}

void CurlHttp::Work(const std::stop_token& stop) {
  BlockBrokenPipeSignal();
  while (!stop.stop_requested()) {
    Advance(CopyJobs());
    std::unique_lock lock(_mutex);
    if (std::erase_if(_jobs, [](const auto& job) { return job->IsFinished(); }) > 0) _jobEnded.notify_all();
    const int timeout = _jobs.empty() ? kUntilWoken : kStallCheckMilliseconds;
    // Polling with the lock held would block Start, whose wake-up is what ends an idle poll.
    lock.unlock();
    Curl().curl_multi_poll(_multi.get(), nullptr, 0, timeout, nullptr);
  }
}

void CurlHttp::Advance(const Jobs& jobs) {
  // New jobs join the multi handle first, so the perform below already moves them.
  for (const auto& job : jobs) job->Tend(_multi.get());
  int count = 0;
  Curl().curl_multi_perform(_multi.get(), &count);
  while (const CURLMsg* message = Curl().curl_multi_info_read(_multi.get(), &count)) {
    // The result is read before Finish removes the handle, which makes the message invalid.
    CurlJob::Of(message->easy_handle).Finish(message->data.result);
  }
}

}  // namespace plumopal::platform
