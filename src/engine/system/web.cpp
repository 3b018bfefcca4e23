/*
 * Runs HTTP requests as routines that look at their transfer once a frame until it is done and
 * then return its response.
 */
#include "engine/system/web.h"

#include "engine/system/application.h"
#include "engine/time/routine.h"

namespace plumopal::Web {
namespace {

Task<platform::HttpResponse> AnswerOf(std::unique_ptr<platform::HttpTransfer> transfer,
                                      std::function<void(float)> onProgress) {
  // Nothing is reported while the progress is still 0: readings of 0, 0.5, 0.5 and 1 make two
  // calls.
  float reported = 0;
  for (bool isDone = false; !isDone;) {
    co_await NextFrame();
    // Read first, so that the last report is the final one.
    isDone = transfer->IsDone();
    const float progress = transfer->Progress();
    if (onProgress && progress != std::exchange(reported, progress)) onProgress(progress);
  }
  co_return transfer->Response();
}

}  // namespace

Task<platform::HttpResponse> Fetch(platform::HttpRequest request, std::function<void(float)> onProgress) {
  co_return co_await AnswerOf(Application::Platform().http.Start(std::move(request)), std::move(onProgress));
}

// No coroutine itself, so the request is started and detached within the call, and only the
// waiting is left to the returned task.
Task<platform::HttpResponse> Post(platform::HttpRequest request) {
  request.method = platform::HttpMethod::Post;
  auto transfer = Application::Platform().http.Start(std::move(request));
  transfer->Detach();
  return AnswerOf(std::move(transfer), {});
}

}  // namespace plumopal::Web
