/*
 * Connects the display's buttons to rooms and windows, and adapts the display to each loaded
 * scene. ConnectButtons subscribes the click handlers, many of which ask the warning window or the
 * pet before they travel. OnSceneLoad closes the map, applies the scene's layout, lets the
 * tutorial's progress override it and refreshes the bars. It also starts the routine that may open
 * the daily bonus. The tutorial step is read anew at each use, so handlers connected once still
 * follow the player's progress.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "cartoons/cartoons_wnd.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/plumo_scene_manager.h"
#include "core/state/profile.h"
#include "farm/tasks/daily_grow_tasks_data.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/achievements/achievements_tools.h"
#include "meta/bonus/daily_bonus_hwnd.h"
#include "meta/bonus/daily_bonus_ladder.h"
#include "meta/hud/hud_map.h"
#include "meta/hud/main_ui.h"
#include "meta/hud/need_bar.h"
#include "meta/settings/main_menu.h"
#include "meta/tasks/daily_tasks_data.h"
#include "meta/tasks/views/task_detailed_description.h"
#include "meta/tutorial/main_tutorial.h"
#include "meta/warnings/warning_window.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "pet/rooms/bedroom/instant_sleep_window.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

/// How long the living room shows before the daily bonus opens by itself.
constexpr float kBonusDelay = 1.5f;

/// The step of the main tutorial that teaches the need.
EMainTutorial StepOf(ENeedType need) {
  switch (need) {
    case ENeedType::HUNGRY: return EMainTutorial::HUNGER;
    case ENeedType::TOILET: return EMainTutorial::TOILET;
    case ENeedType::TIREDNESS: return EMainTutorial::TIREDNESS;
    // Needs without a case of their own share the joy step.
    default: return EMainTutorial::JOY;
  }
}

EMainTutorial CurrentStep() { return GameManager::MainTutorial().CurrentState().Value(); }

bool Lists(const std::vector<EHudElement>& list, EHudElement element) {
  return std::ranges::find(list, element) != list.end();
}

}  // namespace

// Must run once per display: a second call would subscribe every handler again, and one click
// would then act twice.
void MainUi::ConnectButtons() {
  for (const Ref<NeedBar>& bar : _needBars) {
    bar->Button().Clicked().Subscribe(*this, [need = bar->Type()] { GoToRoomOf(need); });
  }
  OnClick(EHudElement::HOME, [] { GameManager::LoadScene(SceneName::LIVINGROOM); });
  OnClick(EHudElement::WARDROBE, [] { GameManager::LoadScene(SceneName::WARDROBE); });
  OnClick(EHudElement::CARTOONS, GoToCartoons);
  // The warning window gets the trip first, and GoToMinigames makes its own check of the pet when
  // it runs.
  OnClick(EHudElement::GAMES, [] { WarningWindow::Instance().TryMinigames(GoToMinigames); });
  OnClick(EHudElement::CHILD_ROOM, [] { PlumoSceneManager::Instance().LoadSceneAsync(SceneName::CHILDROOM); });
  OnClick(EHudElement::ACHIEVEMENTS, [this] { _achievementsViews->ShowAchievementList(); });
  OnClick(EHudElement::INSTANT_SLEEP, [] { InstantSleepWindow::Instance().Show(); });
  OnClick(EHudElement::MAP, [this] { _map->DisplayMap(true); });
  OnClick(EHudElement::DAILY_TASKS, GoToDailyTasks);
  OnClick(EHudElement::GROW_TASKS, GoToDailyGrowTasks);
  OnClick(EHudElement::DAILY_REWARDS, [] { BonusHwnd().Show(true); });
  _profileBtn->Clicked().Subscribe(*this, [this] { _menu->Show(); });
  _ticketsIconButton->Clicked().Subscribe(*this, [this] {
    _tooltipAnchor->AddChild("tooltip", _tooltip).Get<TaskDetailedDescription>()->ShowTicketsTooltip();
  });
}

void MainUi::OnClick(EHudElement element, std::function<void()> action) {
  // The element must be in the setup's map, since `at` throws for a missing key, and its object
  // must carry a Button.
  _elements.at(element)->Get<Button>()->Clicked().Subscribe(*this, std::move(action));
}

void MainUi::GoToRoomOf(ENeedType need) {
  // During the tutorial only the bar of the need being taught responds. At the HUNGER step, a
  // click on the toilet bar returns here, while one on the hunger bar goes on to load its room.
  if (CurrentStep() != EMainTutorial::DONE && CurrentStep() != StepOf(need)) return;
  // Sleep has checks of its own: the pet must be present, not yet in the bedroom and able to
  // sleep.
  if (need == ENeedType::TIREDNESS) return GoToSleep();
  GameManager::LoadScene(SceneName::GetByNeed(need));
}

void MainUi::GoToMinigames() {
  PlayerController* pet = PlayerController::TryInstance();
  if (!pet) return;
  if (PlayerController::CanPlay()) {
    GameManager::LoadScene(SceneName::MINIGAMES, false);
  } else {
    // A refusal is played by the pet in place of the scene change, so the click still gets an
    // answer.
    pet->PlayNoWant();
  }
}

void MainUi::GoToCartoons() {
  if (!PlayerController::TryInstance()) return;
  CartoonsWnd& room = GameManager::CartoonsWnd();
  // Set before Show, so the way back is in place when the room opens.
  room.ReturnScene = SceneName::LIVINGROOM;
  room.Show();
}

void MainUi::GoToSleep() {
  PlayerController* pet = PlayerController::TryInstance();
  if (!pet || GameManager::IsCurrentScene(SceneName::BEDROOM)) return;
  if (PlayerController::CanSleep()) {
    GameManager::LoadScene(SceneName::BEDROOM, false);
  } else {
    pet->PlayNoWant();
  }
}

void MainUi::GoToDailyTasks() {
  WarningWindow::Instance().ShowToiletOnly([] {
    // Without a pet nothing opens. With one, a false result from WakeUpAndThen means that it will
    // not run the callback, so the board is opened directly.
    if (PlayerController::TryInstance() && !PlayerController::WakeUpAndThen(GameManager::ShowDailyTasks)) {
      GameManager::ShowDailyTasks();
    }
  });
}

void MainUi::GoToDailyGrowTasks() {
  // Unlike the daily board, this one opens from rooms without the pet too.
  WarningWindow::Instance().ShowToiletOnly([] {
    if (!PlayerController::WakeUpAndThen(GameManager::ShowDailyGrowTasks)) GameManager::ShowDailyGrowTasks();
  });
}

void MainUi::GrowTasksButtonSetActive(bool active) {
  // A request to show is not enough: with `active` true and the boards not allowed, the button is
  // hidden.
  SetShown(EHudElement::GROW_TASKS, active && DailyTasksData::AreAllowed());
}

void MainUi::UpdateTasksNotify() {
  _dailyTasksNotify->SetActive(DailyTasksData::HasCompleteTasks());
  _dailyGrowTasksNotify->SetActive(DailyGrowTasksData::HasCompleteTasks());
}

// Holds only until the next ApplyLayout, which sets both buttons again from the scene's lists.
void MainUi::SetNavigationEnabled(bool enabled) {
  SetShown(EHudElement::HOME, enabled);
  SetShown(EHudElement::MAP, enabled);
}

void MainUi::UpdateAchievementsBouncing() {
  // Both conditions are needed: no bounce before the first achievement is taken, and none once the
  // achievements tutorial is completed.
  EnableAchievementButtonAnimation(!AchievementsTools::IsAchievementsTutorialCompleted() &&
                                   AchievementsTools::HasAtLeastOneAchievementTaken());
}

void MainUi::EnableAchievementButtonAnimation(bool enable) {
  _elements.at(EHudElement::ACHIEVEMENTS)->Get<Animator>()->SetBool("Bounce", enable);
}

void MainUi::InitView() {
  using enum EHudElement;
  const bool isFinished = CurrentStep() == EMainTutorial::DONE;
  for (const EHudElement element : {CHILD_ROOM, CARTOONS, GAMES, HOME, MAP, WARDROBE, WALLET}) {
    SetShown(element, isFinished);
  }
  for (const Ref<NeedBar>& bar : _needBars) {
    // Relies on the order of EMainTutorial's values: a bar appears at its own step and stays for
    // the later ones, while the hint lasts for that step alone. DONE must therefore come after the
    // steps that StepOf returns.
    bar->Owner().SetActive(CurrentStep() >= StepOf(bar->Type()));
    bar->SetHinted(CurrentStep() == StepOf(bar->Type()));
  }
  NeedsManager::Instance().UpdCritical();
}

void MainUi::OnSceneLoad(const std::string& scene) {
  _map->DisplayMap(false);
  AnalyticsManager::SceneLoaded(scene);
  // The start and splash scenes still close the map and are reported to analytics, but get no
  // layout and no bonus check.
  if (scene == SceneName::START || scene == SceneName::SPLASH) return;

  const bool isTutorialFinished = CurrentStep() == EMainTutorial::DONE;
  _animator->SetBool(AnimatorKeys::kitchenId, scene == SceneName::KITCHEN);
  UpdateTasksNotify();
  StartRoutine(*this, CheckAndShowDailyBonusWnd(scene));
  ApplyLayout(LayoutOf(scene, isTutorialFinished, DailyTasksData::AreAllowed()));
  // Must follow ApplyLayout, because it overrides it. In the living room at the HUNGER step, the
  // layout shows the map and the wardrobe and InitView hides them again; in the reverse order they
  // would stay visible.
  if (!isTutorialFinished) InitView();
  UpdateAchievementsBouncing();
  for (const Ref<NeedBar>& bar : _needBars) {
    bar->Refresh();
    bar->OnCriticalChanged();
  }
}

DailyBonusHWND& MainUi::BonusHwnd() { return DailyBonusHWND::Instance(); }

// Takes the scene by value because the routine continues after OnSceneLoad has returned, when a
// reference to the caller's string might no longer be valid.
Routine MainUi::CheckAndShowDailyBonusWnd(std::string scene) {
  if (CurrentStep() != EMainTutorial::DONE) {
    BonusHwnd().Show(false);
    co_return;
  }
  co_await Seconds(kBonusDelay);
  // The window outlives the scenes, so it opens even when the player has already left the living room.
  if (scene != SceneName::LIVINGROOM) co_return;
  // Checked after the delay, so a claim made meanwhile counts: if the player opens the window by
  // its button and the day is recorded after 1 s, nothing opens at 1.5 s.
  if (!DailyBonusLadder::IsClaimed(GameManager::Profile().Bonuses, DailyBonusLadder::Today())) BonusHwnd().Show(false);
}

void MainUi::ApplyLayout(const HudLayout& layout) {
  // Keeps the flag in step with the slide below. After a COMPACT layout Expand has an effect and
  // Compact has none; after the other two it is the other way round.
  _isExpanded = layout.state != EHudState::COMPACT;
  Slide(layout.state == EHudState::COMPACT ? AnimatorKeys::compactId
        : layout.state == EHudState::QUICK ? AnimatorKeys::fastExpandId
                                           : AnimatorKeys::expandId);
  for (const auto& [element, object] : _elements) {
    // `leftAlone` is tested first, so an element in both lists keeps its present visibility.
    if (!Lists(layout.leftAlone, element)) object->SetActive(Lists(layout.shown, element));
  }
}

}  // namespace plumopal
