/*
 * Looks up a link's analytics key and address, and sends the player to the address by way of the
 * age gate. LinkOf is the one table behind OpenLink and both getters, so a new link type needs a
 * case there.
 */
#include "services/links/url_link_manager.h"

#include "platform/browser.h"
#include "platform/log.h"
#include "engine/system/application.h"
#include "core/model/game_model.h"
#include "core/settings/deployment.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/age_input.h"

namespace plumopal::UrlLinkManager {
namespace {

struct Link {
  std::string key;
  std::string url;
};

Link LinkOf(LinkType type) {
  switch (type) {
    case LinkType::PRIVACY_POLICY: return {"privacyPolicy", Deployment::Get().privacyPolicyUrl};
    case LinkType::TERMS_OF_USE: return {"termsOfUse", Deployment::Get().termsOfUseUrl};
    case LinkType::RATE_US: return {"rateUs_android", GameModel::Data().RateUrlAndroid};
    case LinkType::EXTERNAL_MINIGAME: return {"minigame_android", GameModel::Data().ExternalMinigameUrlAndroid};
  }
  // Reached only by a value outside the enumeration. The empty key then makes OpenLink log an
  // error and stop.
  return {};
}

}  // namespace

void OpenLink(LinkType type) {
  const Link link = LinkOf(type);
  if (link.key.empty() || link.url.empty()) {
    Log::Error("Error link click.\nAnalytic shortcut:{}\nurl: {}", link.key, link.url);
    return;
  }
  Log::Info("Link clicked.\nAnalytic shortcut:{}\nurl: {}", link.key, link.url);
  // The lambda holds its own copy of the link, so it does not depend on this call still running.
  // The click is counted inside it, not when the gate appears.
  AgeInput::Instance().ShowCode([link] {
    AnalyticsManager::LinkClicked(link.key);
    Application::Platform().browser.Open(link.url);
  });
}

std::string GetUrl(LinkType type) { return LinkOf(type).url; }

std::string GetUrlAnalyticString(LinkType type) { return LinkOf(type).key; }

}  // namespace plumopal::UrlLinkManager
