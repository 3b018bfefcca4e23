/*
 * Keeps one crossing alive across scenes and sessions by storing two seed ids and a start time,
 * and working out the rest from the clock. A start time of DateTime::Min means that there is no
 * crossing. SetCrossing is the one place that writes these fields, and it mirrors them into the
 * inventory. A finished crossing stays held until the player opens the greenhouse, which is when
 * its result joins the seeds.
 */
#include "farm/greenhouse/greenhouse_manager.h"

#include "platform/log.h"
#include "engine/reactive/ready_gate.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/plumo_scene_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "core/util/saturate.h"
#include "farm/greenhouse/genetic_dialogs.h"
#include "farm/greenhouse/greenhouse_tutorial.h"
#include "farm/plants/plant_static_info.h"
#include "pet/player_controller.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

RunLocal<ReadyGate> loaded;

bool AreSeeds(const std::string& seed0, const std::string& seed1) {
  return GameModel::HasSeedId(seed0) && GameModel::HasSeedId(seed1);
}

void ClearUnknownHybrids() {
  std::erase_if(GameManager::Inventory().Seeds, [](const std::string& seedId) {
    if (GameModel::HasSeedId(seedId)) return false;
    Log::Warning("The hybrid seed {} is no longer in the configuration", seedId);
    return true;
  });
}

}  // namespace

void GreenhouseManager::Check(Lifetime& waiter, std::function<void()> callback) {
  loaded->Check(waiter, std::move(callback));
}

bool GreenhouseManager::IsLoad() { return loaded->IsOpen(); }

const Event<>& GreenhouseManager::OnLoadSuccess() { return loaded->Opened(); }

int GreenhouseManager::AccessFromLevel() { return GameModel::Data().GreenhouseAccessLevel; }

bool GreenhouseManager::HasAccessByLevel() { return GameManager::Profile().Level.Value() >= AccessFromLevel(); }

bool GreenhouseManager::IsTutorialCompleted() { return Prefs().GetInt(GreenhouseTutorial::kCompletedKey) == 1; }

void GreenhouseManager::OnCreate() {
  if (!BecomeInstance()) return;
  GameManager::Check(*this, [this] { Restore(); });
  // The gate opens whether or not Restore has run by now, so a waiter must not rely on the saved
  // crossing yet.
  loaded->Open();
}

void GreenhouseManager::Restore() {
  const GreenhouseParams& saved = GameManager::Inventory().GreenhousePar;
  // Both ids must still be configured, or no length could be worked out. An unusable record is
  // replaced in the inventory as well.
  const bool isUsable = AreSeeds(saved.seedId0, saved.seedId1) && saved.geneticStartTime != DateTime::Min();
  SetCrossing(isUsable ? saved : GreenhouseParams());
  ClearUnknownHybrids();
}

// Takes its argument by value because Restore passes the inventory's own record, which is
// overwritten here. The fields are copied out first, since the last line moves from the strings.
void GreenhouseManager::SetCrossing(GreenhouseParams crossing) {
  _seed0 = crossing.seedId0;
  _seed1 = crossing.seedId1;
  _geneticStartTime = crossing.geneticStartTime;
  GameManager::Inventory().GreenhousePar = std::move(crossing);
}

void GreenhouseManager::TryOpenGreenhouse() {
  if (GeneticNowInProcess()) {
    _geneticInProgressDialog->Show();
  } else if (IsStarted()) {
    FinishGenetics();
  } else {
    const auto load = [] { PlumoSceneManager::Instance().LoadSceneAsync(SceneName::GREENHOUSE); };
    // The scene is loaded directly only when WakeUpAndThen returns false; otherwise the loading is
    // left to that call.
    if (!PlayerController::WakeUpAndThen(load)) load();
  }
}

void GreenhouseManager::StartGenetics(const std::string& seed0, const std::string& seed1) {
  if (!AreSeeds(seed0, seed1)) {
    Log::Error("Can't start genetics! Wrong seed Id's {} {}", seed0, seed1);
    return SetCrossing({});
  }
  SetCrossing({seed0, seed1, Application::Now()});
  AnalyticsManager::SelectionStarted(seed0, seed1);
}

void GreenhouseManager::CancelGenetics() {
  AnalyticsManager::SelectionInterrupted(_seed0, _seed1);
  SetCrossing({});
}

// Clearing comes last: the dialog must be shown while the crossing is held, the analytics call
// needs both ids, and a crossing left in place would yield its result again at the next opening.
void GreenhouseManager::FinishGenetics() {
  const MGeneticsItem* hybrid = PlantStaticInfo::GetGeneticPair(_seed0, _seed1);
  const std::string result = hybrid ? hybrid->TargetPlant : GENETIC_FAIL_PLANT_ID;
  _geneticFinishDialog->Show(result);
  Log::Info("hybridId {}", result);
  GameManager::Inventory().Seeds.push_back(result);
  AnalyticsManager::SelectionEnded(_seed0, _seed1, result);
  SetCrossing({});
}

void GreenhouseManager::MakePayBack(const std::string& seedId) {
  const MSeedItem* seed = GameModel::GetSeedItem(seedId);
  if (!seed) return;
  const bool isLocked = seed->LockedByLevel();
  Log::Info("{} payback", isLocked ? "Ignore level" : "Standart");
  GameManager::Profile().AddCurrency(isLocked ? seed->IgnoreLevelBuyPrice() : seed->BuyPrice());
}

// The end itself no longer counts as running: with a length of 60 seconds, a crossing is in
// process after 59 seconds and finished after 60.
bool GreenhouseManager::GeneticNowInProcess() const { return IsStarted() && Application::Now() < GeneticEndTime(); }

// The fallback of 0 puts the end at the start, so a crossing with unknown ids counts as finished
// once the clock has reached its start time.
int GreenhouseManager::GetCurrentGeneticLengthInSeconds() const {
  if (AreSeeds(_seed0, _seed1)) return PlantStaticInfo::GetGeneticLengthForSeeds(_seed0, _seed1);
  Log::Error("Some seed id's is incorrect");
  return 0;
}

DateTime GreenhouseManager::GeneticEndTime() const {
  return _geneticStartTime.AddSeconds(GetCurrentGeneticLengthInSeconds());
}

int GreenhouseManager::SecondsLeft() const {
  return Saturate((GeneticEndTime() - Application::Now()).Ticks() / TimeSpan::kTicksPerSecond);
}

std::optional<DateTime> GreenhouseManager::GetSelectionEndTime() const {
  return GeneticNowInProcess() ? std::optional(GeneticEndTime()) : std::nullopt;
}

std::shared_ptr<const Sprite> GreenhouseManager::SeedSprite(const std::string& seedId) {
  const MSeedItem* seed = GameModel::GetSeedItem(seedId);
  return seed ? seed->Sprite() : nullptr;
}

}  // namespace plumopal
