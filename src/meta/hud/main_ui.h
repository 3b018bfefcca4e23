#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "engine/time/task.h"
#include "core/model/enums.h"
#include "core/ui/window.h"
#include "farm/store/plant_store.h"
#include "meta/hud/hud_layouts.h"

namespace plumopal {

class AchievementViewsManager;
class Animator;
class Button;
class DailyBonusHWND;
class DeeplinkBonusWindow;
class HudMap;
class MainMenu;
class NeedBar;
class Sprite;
class Text;

/// The heads-up display that lies over every room for the whole run: needs, level, money and the way to everywhere.
/// It starts shown, so it never counts as an open window, and stays out of sight until the first room.
class MainUi final : public Singleton<MainUi, Window> {
 public:
  /// The cartoon room, which comes back to the living room; only with the pet in the scene.
  static void GoToCartoons();
  struct Setup {
    Ref<Animator> animator;
    std::map<EHudElement, Ref<Object>> elements;
    std::vector<Ref<NeedBar>> needBars;
    Ref<Text> tirednessValueText;
    Ref<Text> levelTextObj;
    Ref<Object> newIcon;
    Ref<HudMap> map;
    Ref<AchievementViewsManager> achievementsViews;
    /// The level badge, which opens the settings.
    Ref<Button> profileBtn;
    Ref<MainMenu> menu;
    // The badges on the task buttons.
    Ref<Object> dailyTasksNotify;
    Ref<Object> dailyGrowTasksNotify;
    /// Tells what tickets are for, in a tooltip made under the anchor.
    Ref<Button> ticketsIconButton;
    Ref<Object> tooltipAnchor;
    Template tooltip;
    Ref<DeeplinkBonusWindow> deeplinkBonusUIWindow;
  };

  explicit MainUi(Setup setup);

  /// Pops the need's percentage up over its bar, if it has one.
  void PlayNeedAnimation(ENeedType type);
  /// Fills the toilet need, and its bar while the pet's visit of `time` seconds goes on.
  void StartToilet(float time);
  /// Lets the hunger bar catch up while the pet's meal of `time` seconds goes on.
  void StartEat(float time);

  /// Makes room for something large, leaving the level and the money.
  void Compact();
  void Expand();
  void HideMain();
  void ShowMain();

  void ShowHomeButton(bool show) { SetShown(EHudElement::HOME, show); }
  void SetNavigationEnabled(bool enabled);
  void SetActiveInstantSleepButton(bool active) { SetShown(EHudElement::INSTANT_SLEEP, active); }

  /// Open and close the scene's plant store, if it has one, and make room for it meanwhile.
  void ShowStore(PlantStore::StoreType type, GardenBed& bed);
  void HideFarmStore();

  /// Whether the message that money is short is open.
  static bool IsMoneyPanelActive();
  static void ShowNeedsWarning();

  /// The achievements button bounces from the first cup until the player has looked at one.
  void UpdateAchievementsBouncing();

  /// Shows what the player has reached in the main tutorial.
  void InitView();

  /// The badges of the task buttons say that a task is complete and its reward waits.
  void UpdateTasksNotify();
  /// Shows the grow-tasks button when `active` and the player's level allows the boards.
  void GrowTasksButtonSetActive(bool active);
  // The trips to the boards. Only a critical toilet stops them; a sleeping pet gets up first.
  static void GoToDailyTasks();
  static void GoToDailyGrowTasks();
  static DailyBonusHWND& BonusHwnd();

  /// Opens the window of a link's bonus with the suit's picture, and runs `onClose` when the player accepts it. It
  /// waits until the player is in a room and the screen is uncovered, and then clears the bonus's pending mark.
  void ShowDeeplinkBonus(std::shared_ptr<const Sprite> sprite, std::function<void()> onClose);

 private:
  void OnCreate() override;
  void Initialize();
  void InitializeNeeds();
  /// Null for a need without one.
  NeedBar* BarOf(ENeedType type) const;
  /// Sets one of the display's triggers in place of any that is still waiting.
  void Slide(std::string_view trigger);

  // main_ui_navigation.cpp
  void ConnectButtons();
  void OnClick(EHudElement element, std::function<void()> action);
  static void GoToRoomOf(ENeedType need);
  static void GoToMinigames();
  static void GoToSleep();
  void EnableAchievementButtonAnimation(bool enable);
  void OnSceneLoad(const std::string& scene);
  void ApplyLayout(const HudLayout& layout);
  void SetShown(EHudElement element, bool shown) { _elements.at(element)->SetActive(shown); }
  /// When `scene` is the living room, opens the daily bonus 1.5 s later if today is still unclaimed by then, wherever
  /// the player has gone meanwhile. Waits as long as the display lives.
  Routine CheckAndShowDailyBonusWnd(std::string scene);
  Routine OpenDeeplinkBonusInARoom();

  Ref<Animator> _animator;
  std::map<EHudElement, Ref<Object>> _elements;
  std::vector<Ref<NeedBar>> _needBars;
  Ref<Text> _tirednessValueText;
  Ref<Text> _levelTextObj;
  Ref<Object> _newIcon;
  Ref<HudMap> _map;
  Ref<AchievementViewsManager> _achievementsViews;
  Ref<Button> _profileBtn;
  Ref<MainMenu> _menu;
  Ref<Object> _dailyTasksNotify;
  Ref<Object> _dailyGrowTasksNotify;
  Ref<Button> _ticketsIconButton;
  Ref<Object> _tooltipAnchor;
  Template _tooltip;
  Ref<DeeplinkBonusWindow> _deeplinkBonusUIWindow;
  bool _isExpanded = true;
};

}  // namespace plumopal
