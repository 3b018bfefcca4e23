#pragma once

#include <functional>

#include "platform/http.h"
#include "engine/time/task.h"

namespace plumopal::Web {

/// `co_await Web::Fetch(request)` goes on in a later frame, even when the request fails at once. Ending the routine
/// cancels the request. `onProgress` gets the share received, 0 to 1, in each frame in which it has changed.
/// Pass a named request: see `Task`.
Task<platform::HttpResponse> Fetch(platform::HttpRequest request, std::function<void(float)> onProgress = {});

/// Posts at once, whether or not the result is awaited. The post outlives the routine that awaits it: it goes on in
/// the background, and for a moment after quitting.
Task<platform::HttpResponse> Post(platform::HttpRequest request);

}  // namespace plumopal::Web
