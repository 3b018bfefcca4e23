/*
 * Sets up the display and controls how it slides in and out. OnCreate waits for the needs to load,
 * and Initialize then connects the bars, the buttons, the level text and the scene handler.
 * Afterwards Compact and Expand change the display's size through `_isExpanded`, and Slide is the
 * one place here that writes the slide parameters to the animator. The bonus of a link is prepared
 * at once but opened by a routine that waits for a suitable moment.
 */
#include "meta/hud/main_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/plumo_scene_manager.h"
#include "core/state/profile.h"
#include "farm/plant_scene_abstraction.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/hud/need_bar.h"
#include "meta/warnings/buy_reject_window.h"
#include "meta/warnings/warning_window.h"
#include "pet/needs/needs_manager.h"
#include "services/links/deeplink_bonus_window.h"

namespace plumopal {
namespace {

constexpr std::string_view kHide = "Hide";

}  // namespace

MainUi::MainUi(Setup setup)
    : _animator(setup.animator),
      _elements(std::move(setup.elements)),
      _needBars(std::move(setup.needBars)),
      _tirednessValueText(setup.tirednessValueText),
      _levelTextObj(setup.levelTextObj),
      _newIcon(setup.newIcon),
      _map(setup.map),
      _achievementsViews(setup.achievementsViews),
      _profileBtn(setup.profileBtn),
      _menu(setup.menu),
      _dailyTasksNotify(setup.dailyTasksNotify),
      _dailyGrowTasksNotify(setup.dailyGrowTasksNotify),
      _ticketsIconButton(setup.ticketsIconButton),
      _tooltipAnchor(setup.tooltipAnchor),
      _tooltip(std::move(setup.tooltip)),
      _deeplinkBonusUIWindow(setup.deeplinkBonusUIWindow) {}

void MainUi::OnCreate() {
  Window::OnCreate();
  // The needs are the last to load, after the configuration and the player's data.
  if (BecomeInstance()) NeedsManager::Check(*this, [this] { Initialize(); });
}

void MainUi::Initialize() {
  InitializeNeeds();
  ConnectButtons();
  GameManager::Profile().Level.Subscribe(*this, [this](int level) { _levelTextObj->SetValue(std::to_string(level)); });
  // Evaluated once during initialization; an empty cartoon list gives false and hides the icon.
  _newIcon->SetActive(std::ranges::any_of(GameModel::Data().Cartoons, &MCartoon::IsNew));
  // Comes after InitializeNeeds because OnSceneLoad refreshes the bars that are initialized there.
  Scenes::Loaded().Subscribe(*this, [this](const std::string& scene) { OnSceneLoad(scene); });
}

void MainUi::InitializeNeeds() {
  for (const Ref<NeedBar>& bar : _needBars) bar->Initialize();
  NeedsManager::CriticalChanged().Subscribe(*this, [this](const MainNeed& need) {
    // A change in a need that has no bar is ignored.
    if (NeedBar* bar = BarOf(need.Type())) bar->OnCriticalChanged();
  });

  // The raw tiredness value is visible in development builds only, though the text is kept up to
  // date in all of them.
  _tirednessValueText->Owner().SetActive(Application::Info().development);
  NeedsManager::Tiredness().Level.Subscribe(
      *this, [this](float level) { _tirednessValueText->SetValue(fmt::format("{:.2f}", level)); });
}

bool MainUi::IsMoneyPanelActive() { return BuyRejectWindow::Instance().IsVisible(); }

// The callback is empty because no trip is waiting on the warning.
void MainUi::ShowNeedsWarning() { WarningWindow::Instance().Show({}); }

NeedBar* MainUi::BarOf(ENeedType type) const {
  const auto bar = std::ranges::find(_needBars, type, [](const Ref<NeedBar>& each) { return each->Type(); });
  return bar == _needBars.end() ? nullptr : bar->Get();
}

void MainUi::PlayNeedAnimation(ENeedType type) {
  // The time away is caught up with while the needs are still loading.
  if (NeedBar* bar = BarOf(type); bar && NeedsManager::IsLoad()) bar->ShowPercentage();
}

void MainUi::StartToilet(float time) {
  // The setup must include a toilet bar, because BarOf's result is used directly.
  BarOf(ENeedType::TOILET)->StartRising(time * 2, true);
  // The cast drops the fraction before the scaling: a gap of 3.7 below MaxLevel becomes 3 and is
  // passed on as 300.
  const int points = static_cast<int>(ANeed::MaxLevel - NeedsManager::Toilet().Level.Value());
  NeedsManager::Instance().IncreaseNeed(ENeedType::TOILET, static_cast<float>(points * 100));
}

void MainUi::StartEat(float time) { BarOf(ENeedType::HUNGRY)->StartRising(time * 4, false); }

void MainUi::Compact() {
  // The exchange stores the new state and returns the old one, so a second Compact in a row does
  // not touch the animator.
  if (std::exchange(_isExpanded, false)) Slide(AnimatorKeys::compactId);
}

void MainUi::Expand() {
  if (!std::exchange(_isExpanded, true)) Slide(AnimatorKeys::expandId);
}

void MainUi::ShowStore(PlantStore::StoreType type, GardenBed& bed) {
  // The display shrinks only when the store reports that it opened; a scene without a store leaves
  // it as it was.
  if (PlantStore* store = PlantSceneAbstraction::GetStore(); store && store->OpenStore(type, bed)) Compact();
}

void MainUi::HideFarmStore() {
  if (PlantStore* store = PlantSceneAbstraction::GetStore(); store && store->CloseStore()) Expand();
}

void MainUi::ShowDeeplinkBonus(std::shared_ptr<const Sprite> sprite, std::function<void()> onClose) {
  DeeplinkBonusWindow& window = *_deeplinkBonusUIWindow;
  window.SetClotheIcon(std::move(sprite));
  // The same window serves each bonus, so listeners left from an earlier one would run again when
  // this one closes.
  window.onClose.RemoveAllListeners();
  if (onClose) window.onClose.Subscribe(window, std::move(onClose));
  StartRoutine(*this, OpenDeeplinkBonusInARoom());
}

Routine MainUi::OpenDeeplinkBonusInARoom() {
  // Neither over the start's notice and splash, where the display is out of sight, nor under the curtain of a room
  // change, which would hide the window's pop.
  co_await Until([] {
    const std::string& scene = Scenes::ActiveName();
    return scene != SceneName::START && scene != SceneName::SPLASH && !PlumoSceneManager::Instance().IsBusy();
  });
  // The mark is cleared only after the wait, so a run that ends while waiting still has it at the
  // next start.
  Prefs().DeleteKey(GameManager::kDeeplinkBonusPendingKey);
  Prefs().Flush();
  _deeplinkBonusUIWindow->Show();
}

// HideMain and ShowMain leave `_isExpanded` alone. After HideMain on an expanded display, Expand
// therefore does nothing, and ShowMain is what brings it back.
void MainUi::HideMain() { Slide(kHide); }

void MainUi::ShowMain() { Slide(AnimatorKeys::expandId); }

void MainUi::Slide(std::string_view trigger) {
  const std::string_view all[] = {AnimatorKeys::compactId, AnimatorKeys::expandId, AnimatorKeys::fastExpandId, kHide};
  // Writes all four parameters, so at most one stays true. For "Hide", the compact and both expand
  // parameters are set to false in the same pass.
  for (const std::string_view each : all) _animator->SetBool(each, each == trigger);
}

}  // namespace plumopal
