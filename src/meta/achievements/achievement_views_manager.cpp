/*
 * Runs the trophy room as a small state machine. Buttons, the help view's event and outside
 * callers go through the public methods, which call SwitchTo first and then fill the screen that
 * was opened. SwitchTo sets the visibility of every part from the one Screen value, so no screen
 * depends on which was shown before.
 */
#include "meta/achievements/achievement_views_manager.h"

#include "engine/ui/button.h"
#include "core/game_manager.h"
#include "meta/achievements/achievement_buy_help.h"
#include "meta/achievements/achievement_help_view.h"
#include "meta/achievements/achievement_view.h"
#include "meta/achievements/achievements.h"
#include "meta/achievements/achievements_tools.h"
#include "meta/hud/main_ui.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {

AchievementViewsManager::AchievementViewsManager(const Setup& setup)
    : _background(setup.background),
      _closeButton(setup.closeButton),
      _backButton(setup.backButton),
      _achievementList(setup.achievementList),
      _achievementView(setup.achievementView),
      _achievementHelper(setup.achievementHelper),
      _achievementBuyModal(setup.achievementBuyModal) {}

void AchievementViewsManager::OnCreate() {
  _closeButton->Clicked().Subscribe(*this, [this] { HideAll(); });
  _backButton->Clicked().Subscribe(*this, [this] { ShowAchievementList(); });
  // This links a tap on a secret seed to the purchase screen, with the hybrid's id and the seed's
  // number passed on unchanged.
  _achievementHelper->HelpWanted.Subscribe(
      *this, [this](const std::string& hybridId, HybridHelpNum helpNum) { ShowBuyHelpModal(hybridId, helpNum); });
  SwitchTo(Screen::None);
}

void AchievementViewsManager::ShowAchievementList() {
  SwitchTo(Screen::Shelf);
  AnalyticsManager::ModalOpened("achievements");
  // SwitchTo has already shown the list, but OnShow is what rebuilds the cups and goes to the
  // first page. Coming back from another screen therefore also starts at the first page and picks
  // up new wins.
  _achievementList->OnShow();
  GameManager::MainUi().UpdateAchievementsBouncing();
}

void AchievementViewsManager::ShowAchievementView(const AchievementsGroup& group) {
  SwitchTo(Screen::Detail);
  AnalyticsManager::ModalOpened("viewAchievement");
  _achievementView->SetBronzeAchievement(group.BronzeId());
  _achievementView->SetSilverAchievement(group.SilverId());
  _achievementView->SetGoldAchievement(group.GoldId());
  // Looking at a plant's cups ends the tutorial, so the finger is gone when the list is next
  // rebuilt.
  AchievementsTools::FinishAchievementsTutorial();
}

void AchievementViewsManager::ShowHelpView(const std::string& achievementId) {
  SwitchTo(Screen::Help);
  _achievementHelper->SetAchievement(achievementId);
}

void AchievementViewsManager::ShowBuyHelpModal(const std::string& hybridId, HybridHelpNum helpNum) {
  SwitchTo(Screen::BuyHelp);
  _achievementBuyModal->Show(hybridId, helpNum);
}

void AchievementViewsManager::HideAll() {
  SwitchTo(Screen::None);
  GameManager::MainUi().UpdateAchievementsBouncing();
}

void AchievementViewsManager::SwitchTo(Screen screen) {
  using enum Screen;
  _background->SetActive(screen != None);
  _closeButton->Owner().SetActive(screen == Shelf);
  // Back and close are never shown together: the shelf has close, the deeper screens have back,
  // and back leads to the shelf from each of them.
  _backButton->Owner().SetActive(screen != None && screen != Shelf);
  _achievementView->Owner().SetActive(screen == Detail);
  // The help view stays on beneath the purchase screen, so its hybrid remains set out there.
  _achievementHelper->Owner().SetActive(screen == Help || screen == BuyHelp);
  _achievementBuyModal->Owner().SetActive(screen == BuyHelp);
  if (screen == Shelf) {
    _achievementList->Show();
  } else {
    _achievementList->Close();
  }
}

}  // namespace plumopal
