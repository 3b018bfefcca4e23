/*
 * Advances the run frame by frame while the state is RUN: the speed grows, the items move and both
 * animators receive the new speed. Events in the belt's animation spawn items and score points,
 * while trigger contacts of the pet lead to a pick-up or to damage. Losing the last life hands
 * over to the base class, which owns the round's state, windows and numbers; the overrides here
 * add the runner's own steps around its methods.
 */
#include "minigames/runner/runner_minigame.h"

#include "platform/log.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/time/routine.h"
#include "engine/ui/widgets.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "core/ui/button_add_ons.h"
#include "minigames/runner/belt_items.h"
#include "minigames/shared/continue_for_ads_script.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

using namespace AnimatorKeys;

constexpr char HIGH_SCORE_KEY[] = "RunnerHiscore";
constexpr int kStartHealth = 5;
constexpr float kStartSpeed = 0.75f;
// The speed has no upper limit here. After 60 seconds it is 0.75 + 0.36 = 1.11, which moves the
// items 11.1 units a second instead of the first 7.5.
constexpr float kSpeedUpPerSecond = 0.006f;
/// What the belt covers in a second at a speed of 1.
constexpr float kBeltPace = 10;
constexpr float kPunchTime = 5;
constexpr float kTutorialSeconds = 3.5f;
constexpr float kBounceHeight = 0.5f;
/// A press counts towards the next jump only once the pet has come down this far.
constexpr float kNextJumpHeight = 2.5f;
constexpr float kJoyForPlaying = 15;

}  // namespace

RunnerMinigame::RunnerMinigame(const Setup& setup)
    : Singleton({.type = AnalyticsManager::MinigameType::RUNNER,
                 .highScoreKey = HIGH_SCORE_KEY,
                 .bgm = "Music/runner",
                 .startHealth = kStartHealth},
                setup.screens),
      _parts(setup) {}

void RunnerMinigame::OnCreate() {
  // An object that does not become the instance wires nothing and skips the base setup, so it
  // starts no round.
  if (!BecomeInstance()) return;
  _parts.punchButton->Clicked().Subscribe(*this, [this] { _parts.character->SetTrigger(punchId); });
  // The tutorial's finger makes the pet jump by itself, before the player's button is connected.
  _parts.tutorialAnimator->OnEvent(*this, "FingerTapped", [this] { Jump(); });
  _parts.characterCollisionChecker->TriggerEntered().Subscribe(*this,
                                                               [this](Collider& item) { HandleCollision(item); });
  // Ends with the first restart, which already uses this class's override and sets the starting
  // speed.
  Minigame::OnCreate();
  StartRoutine(*this, StartTutorial());
}

void RunnerMinigame::OnDestroy() {
  Minigame::OnDestroy();
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, kJoyForPlaying);
}

Routine RunnerMinigame::StartTutorial() {
  _parts.tutorialAnimator->SetTrigger("active");
  // Until this wait is over the belt's events have no listener, so no items appear and no points
  // are scored, and the jump button does nothing. A later restart does not repeat it.
  co_await Seconds(kTutorialSeconds, Time::Base::Real);
  // The event text has to start with a number, as std::stoi throws otherwise.
  _parts.belt->Events().Subscribe(*this, [this](const std::string& hash) { SpawnNewObject(std::stoi(hash)); });
  _parts.jumpButton->OnPointerDownEvent.Subscribe(*this, [this] { Jump(); });
}

void RunnerMinigame::SetFrozen(bool isFrozen) {
  _parts.character->SetSpeed(isFrozen ? 0 : _speed);
  // Stopping the belt's animation also stops its events, and with them the spawning.
  _parts.belt->SetSpeed(isFrozen ? 0 : _speed);
}

void RunnerMinigame::Restart() {
  _screens.gameoverAdsWindow->ResetUsedCount();
  // Set before the base restart, which unfreezes the game and thereby passes this speed to the
  // animators.
  _speed = kStartSpeed;
  _punchTimer = 0;
  _parts.items->Clear();
  Minigame::Restart();
}

void RunnerMinigame::Continue() {
  Minigame::Continue();
  Log::Info("Continue minigame after ads");
  // The belt is emptied for the fresh start, while speed, score, coins and any time left on the
  // gloves carry over.
  _parts.items->Clear();
}

void RunnerMinigame::HideUI() {
  _parts.controlsUi->SetEnabled(false);
  Minigame::HideUI();
}

void RunnerMinigame::ShowUI() {
  _parts.controlsUi->SetEnabled(true);
  Minigame::ShowUI();
}

void RunnerMinigame::OnFrame() {
  if (_gameState != EGameState::RUN) return;
  _speed += kSpeedUpPerSecond * Time::Delta();
  _parts.items->MoveObjects(_speed * Time::Delta() * kBeltPace);
  SetFrozen(false);
  UpdateGloves();
  // Kept for the damage check, which compares it with the current height to tell falling from
  // rising.
  _lastFrameJumpHeight = _parts.character->GetFloat(jumpHeight);
  if (_lastFrameJumpHeight > kNextJumpHeight) _parts.character->SetBool(jumpId, false);
}

void RunnerMinigame::SpawnNewObject(int hash) {
  // The point is for the belt event itself and counts even when the draw brings no item.
  _score.Set(Score() + 1);
  _parts.items->Spawn(hash);
}

void RunnerMinigame::UpdateGloves() {
  // Read before the countdown, so the frame in which the time runs out still shows the gloves and
  // the next one removes them. With 2.5 seconds left the bar is half full.
  const bool hasGloves = _punchTimer > 0;
  if (hasGloves) _punchTimer -= Time::Delta();
  _parts.punchButton->Owner().SetActive(hasGloves);
  _parts.punchButtonTimebar->SetFill(_punchTimer / kPunchTime);
  _parts.character->SetBool(glovesId, hasGloves);
}

void RunnerMinigame::Jump() { _parts.character->SetTrigger(jumpId); }

void RunnerMinigame::HandleCollision(Collider& collider) {
  Object& item = collider.Owner();
  if (!item.Layer().Overlaps(_parts.items->Owner().Layer())) return;
  // One item must count only once. This comes before the state check, so an item touched outside a
  // run is used up without effect; the pool sets the collider anew at the next use.
  collider.SetEnabled(false);
  if (_gameState != EGameState::RUN) return;

  if (auto* obstacle = item.Get<CansCompositor>()) {
    obstacle->Scatter();
    DealDamage();
  } else if (item.Name() == "Coin") {
    Log::Info("COIN++  {}, {}, {}", item.Name(), static_cast<const void*>(&item), Coins());
    SoundManager::PlaySfx("Sounds/Ui/coin");
    _parts.items->FlyTo(item, *_parts.coinsIconAnchor);
    _coins.Set(Coins() + 1);
  } else if (item.Name() == "Heart") {
    SoundManager::PlaySfx("Sounds/Runner/life");
    _parts.items->FlyTo(item, *_parts.heartsIconAnchor);
    _health.Set(Health() + 1);
  } else if (item.Name() == "Glove") {
    SoundManager::PlaySfx("Sounds/Runner/gloves");
    // A second glove starts the time afresh rather than adding to it: with 2 seconds left it
    // becomes 5, not 7.
    _punchTimer = kPunchTime;
    item.SetActive(false);
  }
}

void RunnerMinigame::DealDamage() {
  _parts.crashParticle->Play();
  const float height = _parts.character->GetFloat(jumpHeight);
  // Coming down on an obstacle bounces the pet without harm: 1.2 after 1.4 is a bounce, whereas
  // 1.2 after 1.0 goes on to the damage checks below.
  if (height > kBounceHeight && height < _lastFrameJumpHeight) {
    // A plain jump waits for the landing.
    constexpr float kTurnRound = 0.2f;
    return _parts.character->Play("jump", kTurnRound);
  }
  // The obstacle has already scattered and the particles play, but no life is lost with gloves on
  // or while this animator value is below 1.
  if (_punchTimer > 0 || _parts.character->GetFloat(damageFloatId) < 1) return;

  SoundManager::PlaySfxSecondary(fmt::format("Sounds/Runner/crash_{}", Random::Shared().Range(1, 3)));
  _parts.character->SetTrigger(damageId);
  _health.Set(std::max(Health() - 1, 0));
  if (Health() > 0) return;
  SoundManager::PlaySfx("Sounds/Runner/game_over");
  ShowGameOverAdsWindow();
}

}  // namespace plumopal
