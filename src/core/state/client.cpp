/*
 * Exchanges the player's records with the back-end over HTTP, with the installation's GUID as the
 * token of each request. Posts are started and left to run, and their answers are only logged,
 * after the secrets have been cut out. Fetches all pass through GetRequest, which turns a missing
 * back-end, a failed request and an empty answer into the same empty result. GetRecord adds the
 * parsing on top of it.
 */
#include "core/state/client.h"

#include "platform/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/system/prefs.h"
#include "engine/system/web.h"
#include "engine/time/routine.h"
#include "core/json/json.h"
#include "core/json/json_data_util.h"
#include "core/settings/deployment.h"
#include "core/state/serializer.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal::Client {
namespace {

constexpr std::string_view kGuidKey = "GUID";
constexpr const char* kProfilePath = "/users/profile";
constexpr const char* kInventoryPath = "/users/inventory";

// The posts run under this lifetime and not under a component's, so they do not depend on the
// object that caused the save.
RunLocal<Lifetime> posts;

platform::HttpRequest RequestFor(std::string_view path) {
  platform::HttpRequest request;
  request.url = Deployment::Get().backend + std::string(path);
  request.headers = {{"Content-Type", "application/json"}, {"token", GetOrGenerateGUID()}};
  return request;
}

void Erase(std::string& text, std::string_view secret) {
  // An empty secret would be found at every position and erase nothing, so the loop below would
  // never end.
  if (secret.empty()) return;
  // The search resumes where the text was cut, so copies that stand side by side all go: "xababy"
  // without "ab" becomes "xaby" and then "xy".
  for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos;) text.erase(at, secret.size());
}

/// The push token of a profile that is sent, which lets anyone reach the device; empty for none.
std::string DeviceTokenIn(std::string_view body) {
  try {
    return JsonDataUtil::String(Json::Parse(body), "deviceToken");
  } catch (const JsonError&) {
    // A body that does not parse gives an empty token, which Erase passes over. The post is sent
    // all the same.
    return {};
  }
}

/// A server may well quote the request in its answer, which must not bring the request's secrets into the log.
Routine LogResponse(Task<platform::HttpResponse> post, std::string deviceToken) {
  platform::HttpResponse response = co_await post;
  Erase(response.body, GetOrGenerateGUID());
  Erase(response.body, deviceToken);
  Log::Info("Response: {}", response.body);
}

void PostRequest(std::string_view path, std::string body) {
  if (!Deployment::Get().HasBackend()) return;
  platform::HttpRequest request = RequestFor(path);
  // Has to come before the body is moved into the request on the next line.
  std::string deviceToken = DeviceTokenIn(body);
  request.body = std::move(body);
  StartRoutine(*posts, LogResponse(Web::Post(std::move(request)), std::move(deviceToken)));
}

// The path is taken by value because a coroutine outlives the call that started it. A reference to
// the caller's temporary string would dangle after the first wait.
template <class Record>
Task<std::optional<Record>> GetRecord(std::string path) {
  const std::optional<std::string> text = co_await GetRequest(path);
  if (!text) co_return std::nullopt;
  co_return Serializer::Deserialize<Record>(*text);
}

}  // namespace

void SendProfileToServer(std::string json) { PostRequest(kProfilePath, std::move(json)); }

void SendInventoryToServer(std::string json) { PostRequest(kInventoryPath, std::move(json)); }

Task<std::optional<MProfile>> GetProfileFromServer() { return GetRecord<MProfile>(kProfilePath); }

Task<std::optional<MInventory>> GetInventoryFromServer() { return GetRecord<MInventory>(kInventoryPath); }

Task<std::optional<std::string>> GetIndexFromServer() { return GetRequest("/users/index"); }

Task<std::string> GetCountryFromServer() {
  const std::optional<std::string> country = co_await GetRequest("/users/country");
  co_return country.value_or("");
}

Task<std::optional<std::string>> GetRequest(std::string path) {
  if (!Deployment::Get().HasBackend()) co_return std::nullopt;
  const platform::HttpRequest request = RequestFor(path);
  platform::HttpResponse response = co_await Web::Fetch(request);
  if (!response.Ok()) {
    // Names the address and the error but not the headers, since those carry the GUID.
    Log::Error("Error web request [{}, {}]", request.url, response.errorText);
    AnalyticsManager::SendEvent(fmt::format("Error web request [{} , {}]", request.url, response.errorText));
    co_return std::nullopt;
  }
  // This is what keeps GetIndexFromServer from ever giving an empty text.
  if (response.body.empty()) co_return std::nullopt;
  co_return std::move(response.body);
}

std::string GetOrGenerateGUID() {
  if (Prefs().GetString(kGuidKey).empty()) Prefs().SetString(kGuidKey, Random::Shared().Guid());
  return Prefs().GetString(kGuidKey);
}

}  // namespace plumopal::Client
