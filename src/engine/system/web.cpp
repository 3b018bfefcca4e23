#include "engine/system/web.h"

#include "engine/system/application.h"
#include "engine/time/routine.h"

namespace plumopal::Web {

Task<platform::HttpResponse> Fetch(platform::HttpRequest request, std::function<void(float)> onProgress) {
  const auto transfer = Application::Platform().http.Start(std::move(request));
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

void Post(platform::HttpRequest request) {
  request.method = platform::HttpMethod::Post;
  Application::Platform().http.Start(std::move(request))->Detach();
}

}  // namespace plumopal::Web
