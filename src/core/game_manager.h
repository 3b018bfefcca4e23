#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "core/constants/placement.h"

namespace plumopal {

class CartoonsWnd;
class DownloadManager;
struct Inventory;
class MainTutorial;
class MainUi;
class MWardrobeItem;
class Profile;

/// The persistent hub of a run. It loads the player's data once the configuration is there, and saves it every five
/// minutes, on the way to the background and when the run ends.
class GameManager final : public Singleton<GameManager> {
 public:
  static bool ManagerExist() { return TryInstance() != nullptr; }

  /// Runs the callback as soon as the player's data is loaded, unless `waiter` has ended by then.
  static void Check(Lifetime& waiter, std::function<void()> callback);
  static bool CheckStatus();
  static const Event<>& OnPlayerDataLoaded();

  // Only once the player's data is loaded; from then on to the very end of the run.
  static plumopal::Profile& Profile();
  static plumopal::Inventory& Inventory();
  static void SaveInventory();

  /// The cartoon room and its downloads, which last for the whole run.
  static plumopal::CartoonsWnd& CartoonsWnd();
  static plumopal::DownloadManager& DownloadManager();

  static plumopal::MainTutorial& MainTutorial();
  /// For whoever has just completed the main tutorial. Runs the actions that wait for its end.
  static void TutorEnd();

  /// The heads-up display.
  static plumopal::MainUi& MainUi();
  static void EnableMainUi();
  static void ShowMainUi();
  static void HideMainUi();

  static bool IsCurrentScene(std::string_view sceneName);
  /// Changes the room; does nothing for the current one. With `wakeup`, a sleeping pet gets up first.
  static void LoadScene(const std::string& scene, bool wakeup = true);
  static void ShowDailyTasks();
  static void ShowDailyGrowTasks();

  /// Every advertisement is asked for here. None is shown: the callback, which grants any reward, runs at once.
  static void ShowAds(const PlacementDefinition& placement, const std::function<void()>& callback = {});
  /// Whether the bedroom may offer a dream cartoon now.
  static bool CanShowSleepAds();

  // The one-time bonus of a link with the bonus code. It is announced by a window once the player's data is loaded
  // and the main tutorial is over, and granted when the player accepts it.
  /// Set by a link with the bonus code, and deleted once the window is shown.
  static constexpr std::string_view kDeeplinkBonusPendingKey = "NEED_TO_SHOW_DEEPLINK_BONUS";
  /// Shows the bonus if a link has left it pending.
  static void CheckDeeplinkBonus();
  /// Shows the bonus window now, or once the main tutorial ends; never after the bonus was granted.
  static void ShowDeeplinkBonus();
  /// Grants the bonus, once ever. `item` is a record of the configuration.
  static void GetDeeplinkBonus(const MWardrobeItem& item);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;
  void OnDestroy() override;

 private:
  void OnModelReady();
  void SaveAll() const;
};

}  // namespace plumopal
