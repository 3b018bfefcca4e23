#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "engine/time/task.h"

/// Downloads that are kept in a file of the data folder and revalidated by their entity tag.
namespace plumopal::WWWUtil {

/// The preference that holds the entity tag of an address's cached copy.
std::string VersionKey(std::string_view url);

/// Asks for the address unless it still has the cached copy's tag, which is `tagWithoutFile` while there is no copy.
/// An answer with a body replaces the file and its tag.
Task<platform::HttpResponse> Revalidate(std::string url, std::string path, std::string tagWithoutFile,
                                        std::function<void(float)> progress = {});

/// The server's text; the cached one when the server has nothing newer or cannot be reached; else nothing.
Task<std::optional<std::string>> LoadCached(std::string url, std::string path, std::function<void(float)> progress);

}  // namespace plumopal::WWWUtil
