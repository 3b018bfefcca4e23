#pragma once

#include "platform/desktop/curl_http.h"

namespace plumopal::platform {

/// Real HTTP with a cable that can be pulled: while offline, new requests fail at once.
class HeadlessHttp final : public CurlHttp {
 public:
  explicit HeadlessHttp(bool offline) : _offline(offline) {}

  bool IsReachable() const override { return !_offline; }

  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
    if (_offline) return FailedTransfer(HttpError::Network, "The network is not reachable");
    return CurlHttp::Start(std::move(request));
  }

  void SetOffline(bool offline) { _offline = offline; }

 private:
  bool _offline;
};

}  // namespace plumopal::platform
