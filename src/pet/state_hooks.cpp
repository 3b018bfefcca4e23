/*
 * Links animator states to the game: the hooks set or reset animator parameters, hand the state's
 * length to the main UI, or switch the bedroom's dreams. The wake-up action sits in one static
 * slot that WakeupBehavior objects share, so destroying one of them empties it for the others too.
 */
#include "pet/state_hooks.h"

#include <utility>

#include "engine/base/run_local.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "meta/hud/main_ui.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/rooms/bedroom/bedroom_handler.h"

namespace plumopal {
namespace {

using namespace AnimatorKeys;

// Does nothing when there is no bedroom instance.
void ShowDreams(bool isActive) {
  if (BedroomHandler* bedroom = BedroomHandler::TryInstance()) bedroom->ShowDreams(isActive);
}

}  // namespace

void ActionBehaviour::OnStateEnter(Animator& animator) { animator.SetBool(isAnimatedId, true); }
// Set again on each update, so a clear by another state's exit lasts only until the next one.
void ActionBehaviour::OnStateUpdate(Animator& animator) { animator.SetBool(isAnimatedId, true); }
void ActionBehaviour::OnStateExit(Animator& animator) { animator.SetBool(isAnimatedId, false); }

void ForgetMoodsBehaviour::OnStateEnter(Animator& animator) {
  const std::string_view moods[] = {"sadShort", boredId,           doHungerId, doSleepyId,
                                    doToiletId, doToiletExtremeId, doSmellsId};
  for (const std::string_view mood : moods) animator.ResetTrigger(mood);
}

void ForgetFrightsBehaviour::OnStateExit(Animator& animator) {
  for (const char* fright : {"DoHalloweenSpider", "DoHalloweenUP", "DoHalloweenDP", "DoHalloweenFlag"}) {
    animator.ResetTrigger(fright);
  }
}

void Counter::OnStateEnter(Animator& animator) {
  const int next = animator.GetInt(_varName) + 1;
  // With a _maxVal of 2 the parameter goes 0, 1, 2, 0: at the wrap next is 3.
  const bool startsOver = !GameManager::MainTutorial().IsFinished() || (_maxVal > 0 && next > _maxVal);
  animator.SetInt(_varName, startsOver ? 0 : next);
}

void EatBehaviour::OnStateEnter(Animator& animator) { GameManager::MainUi().StartEat(animator.StateLength()); }

void ToiletBehaviour::OnStateEnter(Animator& animator) { GameManager::MainUi().StartToilet(animator.StateLength()); }

std::function<void()>& WakeupBehavior::OnExit() {
  static RunLocal<std::function<void()>> onExit;
  return *onExit;
}

void WakeupBehavior::OnStateExit(Animator& /*animator*/) {
  // Empties the slot before the call, so the action runs once and may store a new one for a later
  // exit.
  if (const std::function<void()> action = std::exchange(OnExit(), nullptr)) action();
}

void SleepBehaviour::OnStateEnter(Animator& /*animator*/) { ShowDreams(true); }
void SleepBehaviour::OnStateExit(Animator& /*animator*/) { ShowDreams(false); }

}  // namespace plumopal
