/*
 * Loads the deployment's values at the first call of Get and hands out the same object for the
 * rest of the run. Load takes them from the asset through Parse, then lets the application's own
 * back-end setting replace the one in the file. A damaged asset is reported and does not stop the
 * game.
 */
#include "core/settings/deployment.h"

#include <optional>

#include "platform/log.h"
#include "engine/base/missing.h"
#include "engine/base/run_local.h"
#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "core/json/json_data_util.h"

namespace plumopal {
namespace {

using JsonDataUtil::String;

constexpr std::string_view kResource = "Deployment";

Deployment::AdUnit ReadAdUnit(const Json& node) {
  return {.android = String(node, "android"), .ios = String(node, "ios")};
}

Deployment Parse(std::string_view text) {
  const Json root = Json::Parse(text);
  const Json& adUnits = root.At("adUnits");
  Deployment deployment;
  deployment.backend = String(root, "backend");
  deployment.privacyPolicyUrl = String(root, "privacyPolicyUrl");
  deployment.termsOfUseUrl = String(root, "termsOfUseUrl");
  deployment.bonusCode = String(root, "bonusCode");
  deployment.interstitialStatic = ReadAdUnit(adUnits.At("interstitialStatic"));
  deployment.interstitialVideo = ReadAdUnit(adUnits.At("interstitialVideo"));
  deployment.rewarded = ReadAdUnit(adUnits.At("rewarded"));
  return deployment;
}

Deployment Load() {
  Deployment deployment;
  try {
    // A missing file becomes empty text, which is not valid JSON. The assignment happens only once
    // Parse has succeeded, so after an error all values are still empty rather than partly read.
    deployment = Parse(Resources::ReadFile(kResource, {".json"}).value_or(""));
  } catch (const JsonError& damage) {
    Missing::Report("settings", kResource, damage.what());
  }
  // This stands outside the try block, so the option works even without a readable file. Slashes
  // are trimmed afterwards, whichever source the value came from: "host//" becomes "host", and "/"
  // becomes empty, which means no back-end.
  if (!Application::Info().backend.empty()) deployment.backend = Application::Info().backend;
  while (deployment.backend.ends_with('/')) deployment.backend.pop_back();
  if (!deployment.HasBackend()) Log::Info("No back-end is set: playing from the built-in configuration.");
  return deployment;
}

}  // namespace

const Deployment& Deployment::Get() {
  // The optional tells "not loaded yet" from "loaded but empty", so a failed load is not repeated
  // at each call.
  static RunLocal<std::optional<Deployment>> loaded;
  if (!*loaded) *loaded = Load();
  return **loaded;  // NOLINT(bugprone-unchecked-optional-access): loaded just above
}

}  // namespace plumopal
