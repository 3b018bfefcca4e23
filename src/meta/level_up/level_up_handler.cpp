/*
 * Turns a rise of the profile's level into a window that opens after a delay, and pays the level's
 * rewards. A rise waits in a queue until OnFrame finds the needs loaded, the window closed and the
 * delay over. Taps then reach Skip, which reveals the rewards one by one and finally closes the
 * window. If the game loses focus or quits first, the waiting rises are paid at once and keep
 * their lists for display. Closing the window at the last tutorial step also ends the tutorial.
 */
#include "meta/level_up/level_up_handler.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "engine/system/prefs.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "engine/ui/widgets.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/hud/main_ui.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr std::string_view FreeSeedKey = "lvlup_free_seed";
constexpr std::string_view FreeFoodKey = "lvlup_free_food";
constexpr float kOpeningDelay = 3;
constexpr float kClosingSeconds = 0.5f;
/// The level that the main tutorial leads to.
constexpr int kTutorialLevel = 2;

RunLocal<Event<>> shown;
RunLocal<Event<>> hidden;

bool IsAtLastTutorialStep() { return GameManager::MainTutorial().CurrentState().Value() == EMainTutorial::TIREDNESS; }

void ShowDisplay(bool isShown) { GameManager::MainUi().Actor().Get<Canvas>()->SetEnabled(isShown); }

std::shared_ptr<const Sprite> IconOf(std::string name) {
  // The letter goes in as unsigned char because tolower is undefined for negative values, which a
  // plain char may hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const auto icon = Resources::TryLoad<Sprite>("StoreIcons/" + name);
  // Food icons lie in a folder of their own, which is tried when the general one has no such icon.
  return icon ? icon : Resources::Load<Sprite>("StoreIcons/food/" + name);
}

}  // namespace

LevelUpHandler::LevelUpHandler(Setup setup)
    : _lvlupRoot(setup.lvlupRoot),
      _levelCap(setup.levelCap),
      _canvasAnimator(setup.canvasAnimator),
      _addCell(std::move(setup.addCell)) {}

Event<>& LevelUpHandler::OnShow() { return *shown; }
Event<>& LevelUpHandler::OnHide() { return *hidden; }
std::string LevelUpHandler::FreeSeed() { return Prefs().GetString(FreeSeedKey); }
std::string LevelUpHandler::FreeFood() { return Prefs().GetString(FreeFoodKey); }
void LevelUpHandler::SaveFreeSeed(std::string_view id) { Prefs().SetString(FreeSeedKey, id); }
void LevelUpHandler::SaveFreeFood(std::string_view id) { Prefs().SetString(FreeFoodKey, id); }

void LevelUpHandler::OnCreate() {
  if (BecomeInstance()) GameManager::Check(*this, [this] { Initialize(); });
}

void LevelUpHandler::Initialize() {
  // Read before subscribing, so that the level the profile already has counts as seen and Show
  // queues only what lies above it.
  _curLevel = GameManager::Profile().Level.Value();
  GameManager::Profile().Level.Subscribe(*this, [this](int level) { Show(level); });
}

void LevelUpHandler::Show(int level) {
  if (level <= _curLevel) return;
  _curLevel = level;
  _rises.push_back({.level = level, .due = Time::Now() + kOpeningDelay});
}

void LevelUpHandler::OnFrame() {
  // An open window holds back the queue, so two quick rises are celebrated one after the other.
  if (!NeedsManager::IsLoad() || _lvlupRoot->IsActive()) return;
  // Asked only with an empty queue. Otherwise the rise that KeepTutorialGoing adds would be added
  // again in each frame of its delay.
  if (_rises.empty()) return KeepTutorialGoing();
  if (!Time::HasReached(_rises.front().due)) return;
  // The rise leaves the queue before it is shown, because whatever is still queued is open to
  // PayWaitingRises and to the next frame.
  Rise next = std::move(_rises.front());
  _rises.pop_front();
  DelayedShow(std::move(next));
}

// Only this window ends the tutorial. It has to come even when a kill has lost the experience that leads to it, or
// when the level is there already because the game was left before the window was closed.
void LevelUpHandler::KeepTutorialGoing() {
  if (!IsAtLastTutorialStep() || !MainTutorial::IsStepDone(ENeedType::TIREDNESS)) return;
  if (_curLevel < kTutorialLevel) {
    GameManager::Profile().LevelHack();
  } else {
    // A list that is present but empty counts as paid, so the window opens without rewards and
    // GetBountyList is not called.
    _rises.push_back({.level = _curLevel, .due = Time::Now() + kOpeningDelay, .bounties = std::deque<LevelUpBounty>()});
  }
}

void LevelUpHandler::OnFocus(bool hasFocus) {
  if (!hasFocus) PayWaitingRises();
}

// The new level is about to be saved, and no later run would know that it is still owed its rewards.
void LevelUpHandler::PayWaitingRises() {
  for (Rise& rise : _rises) {
    // The stored list marks the rise as paid and is what DelayedShow displays later. Losing focus
    // twice, or losing it and then quitting, therefore pays once.
    if (!rise.bounties) rise.bounties = GetBountyList(rise.level);
  }
}

void LevelUpHandler::DelayedShow(Rise rise) {
  if (rise.level == kTutorialLevel) NeedsManager::OnTutorialEnd();
  _bounties = rise.bounties ? *std::move(rise.bounties) : GetBountyList(rise.level);
  _levelCap->SetValue(std::to_string(rise.level) + "<sprite=Ui/lvlup>");
  _lvlupRoot->SetActive(true);
  ShowDisplay(false);
  OnShow().Raise();
}

void LevelUpHandler::Skip() {
  // Taps while the window is closing are ignored, so HideWindow is scheduled once and the tutorial
  // advances by one state only.
  if (_closing.IsActive()) return;
  // With two rewards, the first two taps show them and the third closes the window.
  if (!_bounties.empty()) {
    ShowBounty(_bounties.front());
    _bounties.pop_front();
    return;
  }
  _canvasAnimator->SetTrigger("Hide");
  _closing = CallAfter(kClosingSeconds, [this] { HideWindow(); });
}

void LevelUpHandler::ShowBounty(const LevelUpBounty& bounty) {
  const BountyUI view = _addCell();
  view.Text.SetValue(bounty.Text);
  view.Icon.SetSprite(IconOf(bounty.SpriteName));
  _bountyObjects.emplace_back(view.cell);
}

void LevelUpHandler::HideWindow() {
  // The exchange leaves the member empty, so the next window starts without references to
  // destroyed cells.
  for (const Ref<Object>& cell : std::exchange(_bountyObjects, {})) cell->Destroy();
  _lvlupRoot->SetActive(false);
  ShowDisplay(true);
  SoundManager::StopSfx();
  if (IsAtLastTutorialStep()) {
    NeedsManager::Instance().FinishTutorialNap();
    GameManager::MainTutorial().NextState();
    GameManager::TutorEnd();
  }
  // Raised last, so that listeners find the window closed, the display back and the tutorial
  // already moved on.
  OnHide().Raise();
}

}  // namespace plumopal
