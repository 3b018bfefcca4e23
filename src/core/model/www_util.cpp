/*
 * Keeps downloaded text in the data folder and its entity tag in the preferences. LoadCached goes
 * through Revalidate, which sends the tag and stores a new body; when no body comes back, the text
 * is read from the file.
 */
#include "core/model/www_util.h"

#include <fmt/core.h>

#include "platform/folder.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/system/web.h"

namespace plumopal::WWWUtil {

// The key is the address's bytes in hexadecimal, so "ab" gives "61-62" and different addresses
// never share a key. The bytes are unsigned to keep those above 7F at two digits.
std::string VersionKey(std::string_view url) {
  std::string key;
  for (const unsigned char byte : url) key += fmt::format("{}{:02X}", key.empty() ? "" : "-", byte);
  return key;
}

Task<platform::HttpResponse> Revalidate(std::string url, std::string path, std::string tagWithoutFile,
                                        std::function<void(float)> progress) {
  platform::DataFolder& data = Application::Platform().data;
  // Must come before the address is moved into the request.
  const std::string key = VersionKey(url);
  // A stored tag counts only while its file exists; otherwise the server could answer "not
  // modified" about a copy that is gone.
  const std::string tag = data.Exists(path) ? Prefs().GetString(key) : tagWithoutFile;

  platform::HttpRequest request;
  request.url = std::move(url);
  if (!tag.empty()) request.headers.push_back({"If-None-Match", tag});
  platform::HttpResponse response = co_await Web::Fetch(request, std::move(progress));

  // A new tag beside the old file would pass that file off as up to date for good.
  if (response.Ok() && !response.body.empty() && data.Replace(path, response.body)) {
    Prefs().SetString(key, response.Header("ETAG").value_or(tag));
  }
  co_return response;
}

Task<std::optional<std::string>> LoadCached(std::string url, std::string path, std::function<void(float)> progress) {
  platform::HttpResponse response = co_await Revalidate(std::move(url), path, "0", std::move(progress));
  if (response.Ok() && !response.body.empty()) co_return std::move(response.body);
  // An Invalid error gives nothing, even if a cached file exists; other failures and answers
  // without a body go on to the file.
  if (response.error == platform::HttpError::Invalid) co_return std::nullopt;
  co_return Application::Platform().data.Read(path);
}

}  // namespace plumopal::WWWUtil
