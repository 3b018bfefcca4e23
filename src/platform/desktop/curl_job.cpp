/*
 * Takes one request through libcurl, from setting up an easy handle to a response that other
 * threads may read. Tend begins the job on its first call and later looks for cancelling and
 * stalls, while libcurl calls OnBody and OnProgress on the transfer thread as data moves. Finish
 * is the way out for success and failure alike. The sink has a mutex because Cancel may drop it
 * from another thread during a write.
 */
#include "platform/desktop/curl_job.h"

#include <fmt/core.h>

#include "platform/desktop/curl_library.h"
#include "platform/folder.h"

namespace plumopal::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr int kFirstErrorStatus = 400;

HttpError KindOf(CURLcode failure) {
  switch (failure) {
    case CURLE_URL_MALFORMAT: return HttpError::Invalid;
    // This comes from OnBody refusing bytes: the sink failed, or the body outgrew maxBodyBytes.
    // Both count as Storage.
    case CURLE_WRITE_ERROR: return HttpError::Storage;
    default: return HttpError::Network;
  }
}

}  // namespace

// DropSink waits for a write in progress, so no byte reaches the sink once this has returned. The
// transfer thread frees the handles at its next Tend.
void CurlJob::Cancel() {
  _cancelled = true;
  DropSink();
}

void CurlJob::DropSink() {
  const std::scoped_lock lock(_sinkMutex);
  _request.sink.reset();
}

CurlJob& CurlJob::Of(CURL* easy) {
  void* job = nullptr;
  Curl().curl_easy_getinfo(easy, CURLINFO_PRIVATE, &job);
  return *static_cast<CurlJob*>(job);
}

void CurlJob::Tend(CURLM* multi) {
  // Checked first, so a job cancelled while still queued never gets a handle.
  if (_cancelled) {
    Finish(CURLE_ABORTED_BY_CALLBACK);
  } else if (!_easy) {
    Begin(multi);
  } else if (std::chrono::duration<double>(Time::now() - _lastMoved).count() > _request.stallSeconds) {
    Finish(CURLE_OPERATION_TIMEDOUT);
  }
}

void CurlJob::Begin(CURLM* multi) {
  _multi = multi;
  _lastMoved = Time::now();
  _easy = Curl().curl_easy_init();
  Curl().curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  Curl().curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
  Curl().curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  Curl().curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  Curl().curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  Curl().curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up on a request waits for its name look-up, holding up all the others and quitting.
  Curl().curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
  Curl().curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBody);
  Curl().curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  Curl().curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  Curl().curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
  // Turns OnProgress on. Without it _lastMoved would stay at the start, and a long transfer would
  // be taken for stalled.
  Curl().curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
  SetContent();
  if (Curl().curl_multi_add_handle(multi, _easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

void CurlJob::SetContent() {
  for (const auto& [name, value] : _request.headers) {
    // libcurl copies the text but not the list, which must last until Finish frees it.
    _headers = Curl().curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
  }
  Curl().curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  if (_request.method != HttpMethod::Post) return;
  Curl().curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
  // The body is not copied, so _request.body must stay unchanged until Finish. Its size is set
  // above, so it may hold null bytes.
  Curl().curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
  // A redirected post would otherwise become a get, and succeed without having delivered anything.
  Curl().curl_easy_setopt(_easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
}

std::size_t CurlJob::OnBody(char* bytes, std::size_t /*one*/, std::size_t count, void* job) {
  return static_cast<CurlJob*>(job)->Store({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

int CurlJob::OnProgress(void* job, curl_off_t expected, curl_off_t received, curl_off_t /*toSend*/, curl_off_t sent) {
  CurlJob& self = *static_cast<CurlJob*>(job);
  if (expected > 0) self._progress = static_cast<float>(received) / static_cast<float>(expected);
  if (received + sent != self._movedBytes) {
    self._movedBytes = received + sent;
    self._lastMoved = Time::now();
  }
  return 0;
}

bool CurlJob::Store(std::string_view bytes) {
  const std::scoped_lock lock(_sinkMutex);
  _response.receivedBytes += bytes.size();
  // Only a 2xx body goes to the sink: 206 / 100 is 2, but a 404 page lands in _response.body,
  // under the size limit.
  if (_request.sink && Status() / 100 == 2) return _request.sink->Write(bytes);
  if (_response.receivedBytes > _request.maxBodyBytes) return false;
  _response.body += bytes;
  return true;
}

int CurlJob::Status() const {
  long status = 0;
  Curl().curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

void CurlJob::Finish(CURLcode result) {
  if (_easy) {
    // Status and headers belong to the easy handle, so they are taken out before the clean-up.
    _response.status = Status();
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr;
         (header = Curl().curl_easy_nextheader(_easy, CURLH_HEADER, kLastRequest, header));) {
      _response.headers.push_back({header->name, header->value});
    }
    Curl().curl_multi_remove_handle(_multi, _easy);
    Curl().curl_easy_cleanup(_easy);
    Curl().curl_slist_free_all(_headers);
  }
  ReadOutcome(result);
  DropSink();
  // Set last, as other threads read _response without a lock once they see it.
  _finished = true;
}

void CurlJob::ReadOutcome(CURLcode result) {
  if (result != CURLE_OK) {
    _response.error = KindOf(result);
    _response.errorText = Curl().curl_easy_strerror(result);
    // A partial body must not pass for a whole one. The body of an HTTP error, in the next branch,
    // is kept.
    _response.body.clear();
  } else if (_response.status >= kFirstErrorStatus) {
    _response.error = HttpError::Status;
    _response.errorText = fmt::format("HTTP {}", _response.status);
  } else {
    _progress = 1;
  }
}

}  // namespace plumopal::platform
