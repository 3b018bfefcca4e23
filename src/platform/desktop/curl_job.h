#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include <curl/curl.h>

#include "platform/http.h"

namespace plumopal::platform {

/// One request, shared by the thread that asked for it and the thread that moves it.
class CurlJob {
 public:
  explicit CurlJob(HttpRequest request) : _request(std::move(request)) {}

  // For any thread.
  bool IsFinished() const { return _finished; }
  bool IsUnderWay() const { return !_finished && !_cancelled; }
  float Progress() const { return _progress; }
  /// Only once finished.
  const HttpResponse& Response() const { return _response; }
  /// The sink is let go before this returns.
  void Cancel();

  // For the transfer thread.
  static CurlJob& Of(CURL* easy);
  /// Begins the job if it is new, and ends it if it is cancelled or has stalled.
  void Tend(CURLM* multi);
  /// Frees libcurl's handles and publishes the response. Every job must get here.
  void Finish(CURLcode result);

 private:
  using Time = std::chrono::steady_clock;

  static std::size_t OnBody(char* bytes, std::size_t one, std::size_t count, void* job);
  static int OnProgress(void* job, curl_off_t expected, curl_off_t received, curl_off_t toSend, curl_off_t sent);

  void Begin(CURLM* multi);
  void SetContent();
  bool Store(std::string_view bytes);
  int Status() const;
  void ReadOutcome(CURLcode result);
  void DropSink();

  HttpRequest _request;
  HttpResponse _response;
  std::mutex _sinkMutex;
  std::atomic<bool> _finished = false;
  std::atomic<bool> _cancelled = false;
  std::atomic<float> _progress = 0;

  CURLM* _multi = nullptr;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  curl_off_t _movedBytes = 0;
  Time::time_point _lastMoved;
};

}  // namespace plumopal::platform
