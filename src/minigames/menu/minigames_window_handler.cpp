/*
 * Builds one button per configured minigame and keeps the two currency counters in step with the
 * profile. A click goes to LoadMinigameOrGoToUrl, which charges the pet's rest and then opens a
 * scene or the web link. Closing loads the living room.
 */
#include "minigames/menu/minigames_window_handler.h"

#include "engine/ui/widgets.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "meta/warnings/warning_window.h"
#include "pet/needs/needs_manager.h"
#include "services/links/url_link_manager.h"

namespace plumopal {
namespace {

constexpr float kTirednessPerGame = 6;

}  // namespace

void MinigamesWindowHandler::OnCreate() {
  Window::OnCreate();
  _parts.closeBtn->Clicked().Subscribe(*this, [] { GameManager::LoadScene(SceneName::LIVINGROOM); });
  for (const MinigameInfo& game : _parts.minigames) {
    Button& button = AddButton(*_parts.content, game.Name, At(Anchor::Center), {.sprite = game.Preview});
    _parts.dressButton(button.Owner());
    // The scene name is copied into the handler, so the click does not depend on the loop's entry.
    button.Clicked().Subscribe(*this, [scene = game.SceneName] { LoadMinigameOrGoToUrl(scene); });
  }
  ShowBalance(*_parts.coinsCounter, GameManager::Profile().Currency);
  ShowBalance(*_parts.crystalsCounter, GameManager::Profile().PremiumCurrency);
}

void MinigamesWindowHandler::ShowBalance(Text& counter, Observable<int>& balance) {
  // The counter is captured by reference and must live as long as this window's subscription.
  balance.Subscribe(*this, [&counter](int amount) { counter.SetValue(std::to_string(amount)); });
}

void MinigamesWindowHandler::LoadMinigameOrGoToUrl(const std::string& sceneName) {
  NeedsManager& needs = NeedsManager::Instance();
  // The rest is charged before the kind of game is known, so the web game costs 6 as well but
  // returns before any joy is added. If the charge is refused, only the warning appears.
  if (!needs.DecreaseTiredness(kTirednessPerGame)) return WarningWindow::Instance().ForceShowTiredness();
  if (sceneName == SCENE_NAME_URL_HACK) return UrlLinkManager::OpenLink(LinkType::EXTERNAL_MINIGAME);
  needs.IncreaseNeed(ENeedType::JOY, static_cast<float>(GameModel::Data().MinigameJoyInc));
  GameManager::LoadScene(sceneName);
}

}  // namespace plumopal
