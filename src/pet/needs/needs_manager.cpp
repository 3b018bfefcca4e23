/*
 * Loads the needs once the game's data is ready and decides which raises the pet accepts. Loading
 * creates the needs, settles the time away, starts the timers and only then opens the gate for
 * those waiting. A raise of a main need other than joy must first pass `PassesGate`, which relies
 * on the order in which `LoadNeeds` sorts them; teeth are raised directly.
 */
#include "pet/needs/needs_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_shared.h"

namespace plumopal {
namespace {

constexpr float kLevelAfterTutorial = 50;
constexpr float kHackStep = 10;
constexpr ENeedType kHackedNeeds[] = {ENeedType::TIREDNESS, ENeedType::JOY, ENeedType::TOILET, ENeedType::HUNGRY};

}  // namespace

NeedsManager::Shared& NeedsManager::State() {
  static RunLocal<Shared> state;
  return *state;
}

void NeedsManager::Check(Lifetime& waiter, std::function<void()> callback) {
  State().gate.Check(waiter, std::move(callback));
}

bool NeedsManager::IsLoad() { return State().gate.IsOpen(); }

const Event<>& NeedsManager::OnLoadSuccess() { return State().gate.Opened(); }

void NeedsManager::OnCreate() {
  // A manager that is not the instance stops here, and `OwnsNeeds` later keeps it from saving or
  // resetting anything.
  if (!BecomeInstance()) return;
  Owner().MakePersistent();
  // The player's data is loaded after the configuration, so this waits for both.
  GameManager::Check(*this, [this] { Initialize(); });
}

void NeedsManager::Initialize() {
  LoadNeeds();
  CalcSleep();
  WatchCriticalFlags();
  SetTimers();
  OnCritical();
  Tiredness().OnFull.Subscribe(*this, [] { SetCanSleep(false); });
  // Opened last, so that whoever was waiting finds the needs loaded and the time away already
  // counted.
  State().gate.Open();
}

void NeedsManager::LoadNeeds() {
  for (const auto& [type, model] : GameModel::Data().Needs) {
    if (NeedsTypeExtension::IsMain(type)) {
      // The time away reaches tiredness through `CalcSleep`.
      _mainNeeds.push_back(std::make_unique<MainNeed>(model, type != ENeedType::TIREDNESS));
    } else {
      // There is one place for a secondary need, so a second one in the data would replace the
      // first.
      _teeth = std::make_unique<SecondaryNeed>(model);
    }
  }
  // Sorts by priority and, where that is equal, by `Place`: (1, 5) comes before (2, 1), and (2, 1)
  // before (2, 3).
  std::ranges::sort(_mainNeeds, {}, [](const auto& need) {
    return std::pair(need->Priority(), GameModel::Data().Needs.at(need->Type()).Place);
  });
}

MainNeed& NeedsManager::Main(ENeedType type) const {
  const auto place = std::ranges::find(_mainNeeds, type, &MainNeed::Type);
  // For a type that is not a main need the index equals the size, and `at` throws instead of
  // reading past the end.
  return *_mainNeeds.at(place - _mainNeeds.begin());
}

ANeed& NeedsManager::Need(ENeedType type) {
  if (NeedsTypeExtension::IsMain(type)) return Instance().Main(type);
  return Teeth();
}

bool NeedsManager::PassesGate(ENeedType type) {
  if (!GameManager::MainTutorial().IsFinished()) return true;

  const MainNeed& asked = Main(type);
  // Walks from the most urgent need to the one asked for, so less urgent ones cannot refuse it.
  // With priorities 1, 2, 2, a raise of the third is refused while the first is critical, but not
  // on account of the second.
  for (auto need = _mainNeeds.begin(); need->get() != &asked; ++need) {
    const bool isEqualNeighbour = std::next(need)->get() == &asked && (*need)->Priority() == asked.Priority();
    if ((*need)->IsCritical.Value() && !isEqualNeighbour) {
      DoCriticalAction();
      return false;
    }
  }
  return true;
}

// A refused raise never reaches the need, and so earns no experience.
bool NeedsManager::IncreaseMain(ENeedType type, float value) {
  // Joy is never refused.
  return (type == ENeedType::JOY || PassesGate(type)) && Main(type).Increase(value);
}

bool NeedsManager::IncreaseSecondary(ENeedType type, float value) { return Need(type).Increase(value); }

bool NeedsManager::IncreaseNeed(ENeedType type, float value) {
  return NeedsTypeExtension::IsMain(type) ? IncreaseMain(type, value) : IncreaseSecondary(type, value);
}

bool NeedsManager::IncreaseNeedToFull(ENeedType type) {
  // A level of 70 asks for a raise of 30, which the gate may still refuse.
  return IncreaseNeed(type, ANeed::MaxLevel - Need(type).Level.Value());
}

bool NeedsManager::DecreaseTiredness(float value) {
  return PassesGate(ENeedType::TIREDNESS) && Tiredness().Decrease(value);
}

void NeedsManager::OnTutorialEnd() {
  // Setting the level directly passes by the gate and the experience.
  for (MainNeed* need : {&Toilet(), &Hungry(), &Joy()}) need->Level.Set(kLevelAfterTutorial);
}

void NeedsManager::NeedsHack() {
  for (const ENeedType type : kHackedNeeds) Main(type).Level.Set(Main(type).Level.Value() + kHackStep);
}

void NeedsManager::NeedsHackDrop() {
  for (const ENeedType type : kHackedNeeds) Main(type).Level.Set(0);
}

}  // namespace plumopal
