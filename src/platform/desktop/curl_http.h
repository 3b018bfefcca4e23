#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http.h"

namespace plumopal::platform {

class CurlJob;

/// HTTP on libcurl. One thread, started by the first request, moves all transfers and sleeps when there are none.
/// Destroying it ends what is still under way as network errors.
class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  bool IsReachable() const override;
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
  int RequestsUnderWay() const override;
  void Drain(double seconds) override;

 private:
  using Jobs = std::vector<std::shared_ptr<CurlJob>>;

  void Work(const std::stop_token& stop);
  void Advance(const Jobs& jobs);
  Jobs CopyJobs() const;
  int CountUnderWay() const;

  /// libcurl's multi handle. Transfers share it so that cancelling can wake the thread.
  std::shared_ptr<void> _multi;
  mutable std::mutex _mutex;
  std::condition_variable _jobEnded;
  Jobs _jobs;
  std::jthread _worker;
};

}  // namespace plumopal::platform
