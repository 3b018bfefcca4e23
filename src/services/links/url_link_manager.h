#pragma once

#include <string>

namespace plumopal {

enum class LinkType { PRIVACY_POLICY, TERMS_OF_USE, RATE_US, EXTERNAL_MINIGAME };

/// The links that lead out of the game.
namespace UrlLinkManager {

/// Opens the browser once the age gate is passed. A link without an address is logged and shows no gate.
void OpenLink(LinkType type);

std::string GetUrl(LinkType type);
std::string GetUrlAnalyticString(LinkType type);

}  // namespace UrlLinkManager
}  // namespace plumopal
