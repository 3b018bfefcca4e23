#include "core/game_manager.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/system/prefs.h"
#include "engine/time/routine.h"
#include "engine/ui/sprite.h"
#include "cartoons/cartoons_wnd.h"
#include "cartoons/download_manager.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/model/game_model.h"
#include "core/plumo_scene_manager.h"
#include "core/state/inventory.h"
#include "core/state/player_data.h"
#include "core/state/profile.h"
#include "core/time/time_controller.h"
#include "meta/hud/main_ui.h"
#include "meta/tasks/task_hooks.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/player_controller.h"
#include "services/ads/ad_pacing.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

constexpr float kSavePeriod = 300;

constexpr std::string_view kBonusReceivedKey = "DEEPLINK_BONUS_RECEIVED";
constexpr std::string_view kBonusItem = "supermanSuit";
constexpr int kBonusCoins = 1000;
constexpr int kBonusCrystals = 100;

// Outside the component, because others wait at the gate before it exists and use the data while it is destroyed.
RunLocal<PlayerData> playerData;
RunLocal<MainTutorial> mainTutorial;
RunLocal<TransitionAdPacing> transitionAds;
/// What waits for the end of the main tutorial. Plain functions, so that one can take itself off.
RunLocal<std::vector<void (*)()>> onTutorEnd;

bool IsBonusReceived() { return Prefs().HasKey(kBonusReceivedKey); }

}  // namespace

void GameManager::OnCreate() {
  if (!BecomeInstance()) return;
  Owner().MakePersistent();
  GameModel::Check(*this, [this] { OnModelReady(); });
}

void GameManager::OnStart() {
  if (!IsInstance()) return;
  SubscribeTaskTracker(*this);
  OnPlayerDataLoaded().Subscribe(*this, [] { CheckDeeplinkBonus(); });
  CheckDeeplinkBonus();
}

void GameManager::OnModelReady() {
  const auto save = [this] { SaveAll(); };
  TimeController::SetTimer(*this, {.timeSpan = kSavePeriod, .isLooped = true, .onStep = save});
  StartRoutine(*this, playerData->LoadPlayerData());
  CheckDeeplinkBonus();
}

void GameManager::OnFocus(bool hasFocus) {
  if (!hasFocus) SaveAll();
}

// The pause follows the loss of focus, and so also saves what others wrote into the inventory on losing it.
void GameManager::OnPause(bool isPaused) {
  if (isPaused) SaveAll();
}

void GameManager::OnDestroy() {
  if (IsInstance()) onTutorEnd->clear();
  SaveAll();
}

void GameManager::SaveAll() const {
  if (!IsInstance()) return;
  playerData->SaveAndSendProfile();
  playerData->SaveAndSendInventory();
}

void GameManager::Check(Lifetime& waiter, std::function<void()> callback) {
  playerData->Loaded().Check(waiter, std::move(callback));
}

bool GameManager::CheckStatus() { return playerData->Loaded().IsOpen(); }

const Event<>& GameManager::OnPlayerDataLoaded() { return playerData->Loaded().Opened(); }

Profile& GameManager::Profile() { return playerData->GetProfile(); }

Inventory& GameManager::Inventory() { return playerData->GetInventory(); }

void GameManager::SaveInventory() { playerData->SaveAndSendInventory(); }

CartoonsWnd& GameManager::CartoonsWnd() { return plumopal::CartoonsWnd::Instance(); }

DownloadManager& GameManager::DownloadManager() { return plumopal::DownloadManager::Instance(); }

MainTutorial& GameManager::MainTutorial() { return *mainTutorial; }

void GameManager::TutorEnd() {
  MainUi().InitView();
  PlumoSceneManager::Instance().LoadSceneAsync(SceneName::LIVINGROOM);
  // A copy, since an action may take itself off the list.
  for (void (*const action)() : std::vector(*onTutorEnd)) action();
}

MainUi& GameManager::MainUi() { return plumopal::MainUi::Instance(); }
void GameManager::EnableMainUi() { MainUi().Show(); }
void GameManager::ShowMainUi() { MainUi().ShowMain(); }
void GameManager::HideMainUi() { MainUi().HideMain(); }

bool GameManager::IsCurrentScene(std::string_view sceneName) { return Scenes::ActiveName() == sceneName; }

void GameManager::LoadScene(const std::string& scene, bool wakeup) {
  if (IsCurrentScene(scene)) return;
  SoundManager::StopMusic();
  SoundManager::StopSfx();
  const auto load = [scene] { PlumoSceneManager::Instance().LoadSceneAsync(scene); };
  if (!wakeup || !PlayerController::WakeUpAndThen(load)) {
    load();
    AnalyticsManager::SendUserProperties();
  }

  transitionAds->CountTransition();
  if (transitionAds->IsDue() && MainTutorial().IsFinished()) ShowAds(AdPlacement::SCENE_TRANSITION);
}

void GameManager::ShowDailyTasks() { PlumoSceneManager::Instance().LoadSceneAsync(SceneName::DAILY_TASKS, true); }

void GameManager::ShowDailyGrowTasks() {
  PlumoSceneManager::Instance().LoadSceneAsync(SceneName::DAILY_GROW_TASKS, true);
}

void GameManager::ShowAds(const PlacementDefinition& /*placement*/, const std::function<void()>& callback) {
  Log::Info("ShowAds()");
  transitionAds->Restart();
  if (callback) callback();
}

bool GameManager::CanShowSleepAds() { return SleepAdLimit::Allows(); }

void GameManager::CheckDeeplinkBonus() {
  if (Prefs().HasKey(kDeeplinkBonusPendingKey)) ShowDeeplinkBonus();
}

void GameManager::ShowDeeplinkBonus() {
  std::erase(*onTutorEnd, &ShowDeeplinkBonus);
  if (IsBonusReceived()) return;
  // A link at launch arrives before the saves are read; the end of their loading asks again.
  if (!CheckStatus()) return;
  if (!MainTutorial().IsFinished()) {
    onTutorEnd->push_back(&ShowDeeplinkBonus);
    return;
  }
  // Without the item in the configuration the bonus stays pending.
  const MWardrobeItem* item = GameModel::Data().WardrobeItems.Find(kBonusItem);
  if (item == nullptr) return;
  MainUi().ShowDeeplinkBonus(Resources::Load<Sprite>("StoreIcons/" + item->Id), [item] { GetDeeplinkBonus(*item); });
}

void GameManager::GetDeeplinkBonus(const MWardrobeItem& item) {
  if (IsBonusReceived()) return;
  Prefs().SetString(kBonusReceivedKey, "YES");
  Prefs().Flush();
  Profile().AddCurrency(kBonusCoins, ECurrency::NORMAL);
  Profile().AddCurrency(kBonusCrystals, ECurrency::PREMIUM);
  Inventory().PurchasedItems.push_back(&item);
  // At once, since the mark that it was granted is already on disk.
  playerData->SaveAndSendProfile();
  playerData->SaveAndSendInventory();
}

}  // namespace plumopal
