/*
 * Turns links that open the game into a pending bonus. OnCreate brings the launch link and the
 * later ones together in OnDeepLinkActivated, which compares the query with the deployment's code,
 * stores a flag in the preferences and then has the game manager look at it.
 */
#include "services/links/process_deep_link_manager.h"

#include "platform/links.h"
#include "platform/log.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/game_manager.h"
#include "core/settings/deployment.h"

namespace plumopal {

bool ProcessDeepLinkManager::IsBonusLink(std::string_view url, std::string_view code) {
  const std::size_t query = url.find('?');
  // Without the test for an empty code, a link that ends in "?" would match one.
  if (query == std::string_view::npos || code.empty()) return false;
  const std::string_view rest = url.substr(query + 1);
  return rest.substr(0, rest.find('?')) == code;
}

void ProcessDeepLinkManager::OnCreate() {
  if (!BecomeInstance()) return;
  Owner().MakePersistent();
  Application::LinkOpened().Subscribe(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
  if (const std::string& launchLink = Application::Platform().links.LaunchLink(); !launchLink.empty()) {
    OnDeepLinkActivated(launchLink);
  }
}

void ProcessDeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  _deeplinkURL = url;
  Log::Info("Opened by a link");
  if (!IsBonusLink(url, Deployment::Get().bonusCode)) return;
  Prefs().SetInt(GameManager::kDeeplinkBonusPendingKey, 1);
  Prefs().Flush();
  GameManager::CheckDeeplinkBonus();
}

}  // namespace plumopal
