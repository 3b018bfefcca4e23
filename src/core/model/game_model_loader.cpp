/*
 * Finds a usable text for the game's configuration. LoadModel tries the back-end's document first
 * and the built-in one second. Each has to pass CheckModel, a quick look for a version, and then
 * the caller's load, which may still refuse it. The outcome of each check goes to the log and the
 * analytics.
 */
#include "core/model/game_model_loader.h"

#include <optional>

#include "platform/http.h"
#include "platform/log.h"
#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "core/json/json.h"
#include "core/model/www_util.h"
#include "core/settings/deployment.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {

std::string GameModelParameters::GameModelURL() { return Deployment::Get().backend + "/settings"; }

namespace GameModelLoader {
namespace {

std::string_view GetPlatformString() {
  // Every platform other than iOS is reported as Android.
  return Application::Info().platform == platform::PlatformKind::Ios ? "Ios" : "Android";
}

const std::string& GetApplicationVersion() { return Application::Info().version; }

Task<std::optional<std::string>> GetRemoteModelData(std::function<void(float)> progress) {
  std::string url = fmt::format("{}?buildVersion={}&platform={}", GameModelParameters::GameModelURL(),
                                GetApplicationVersion(), GetPlatformString());
  // The address varies with version and platform, but the cache path is fixed, so there is one
  // cached copy and not one for each address.
  return WWWUtil::LoadCached(std::move(url), std::string(GameModelParameters::ModelPath), std::move(progress));
}

/// Empty when it is missing.
std::string GetLocalModelData() {
  std::optional<std::string> text = Resources::ReadFile("Model", {".json"});
  if (!text) {
    AnalyticsManager::SendEvent("Can't load local game model.");
    return {};
  }
  const std::string message = "Model.json loaded from Resources.";
  Log::Info("{}", message);
  AnalyticsManager::SendEvent(message);
  return std::move(*text);
}

bool CheckModel(std::string_view text) {
  try {
    // Only the presence of the key counts, not its value. The rest is examined when load parses
    // the text again.
    const bool hasVersion = Json::Parse(text).Find("version") != nullptr;
    Log::Info("CheckModel: {}", hasVersion ? "True" : "False");
    AnalyticsManager::SendEvent(fmt::format("Model check result: {}.", hasVersion ? "OK" : "Bad model"));
    return hasVersion;
  } catch (const JsonError&) {
    Log::Info("CheckModel: false cause exception");
    AnalyticsManager::SendEvent("CheckModel: false. Exception.");
    return false;
  }
}

}  // namespace

Routine LoadModel(std::function<bool(const std::string&)> load, std::function<void(float)> progress) {
  // Without a configured back-end or a connection, the built-in document is used at once and
  // progress is never called.
  if (Deployment::Get().HasBackend() && Application::Platform().http.IsReachable()) {
    const std::optional<std::string> remote = co_await GetRemoteModelData(std::move(progress));
    // A document that fails either step falls through to the built-in one, so a bad answer does
    // not keep the game from starting.
    if (remote && CheckModel(*remote) && load(*remote)) co_return;
  }

  const std::string local = GetLocalModelData();
  if (CheckModel(local) && load(local)) co_return;

  Log::Error("All GameModel data corrupted");
  AnalyticsManager::SendEvent("ERROR: All GameModel data corrupted. Application closed.");
  // With neither document accepted, the gate in GameModel would stay shut and its waiters would
  // never run.
  Application::Quit();
}

}  // namespace GameModelLoader
}  // namespace plumopal
