#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"
#include "meta/level_up/level_rewards.h"

namespace plumopal {

class Animator;
class Image;
class Text;

/// One reward's cell in the window.
struct BountyUI {
  Object& cell;
  Image& Icon;
  plumopal::Text& Text;
};

/// Celebrates each new level a little after the rise, pays its rewards once, and ends the main tutorial.
class LevelUpHandler final : public Singleton<LevelUpHandler> {
 public:
  struct Setup {
    Ref<Object> lvlupRoot;
    Ref<Text> levelCap;
    /// Takes the trigger "Hide".
    Ref<Animator> canvasAnimator;
    /// Adds an empty cell after the others.
    std::function<BountyUI()> addCell;
  };

  explicit LevelUpHandler(Setup setup);

  /// The window has opened.
  static Event<>& OnShow();
  /// The window has closed.
  static Event<>& OnHide();

  // The plant for one free planting and the food for one free meal, by id. Empty for none.
  static std::string FreeSeed();
  static std::string FreeFood();
  static void SaveFreeSeed(std::string_view id);
  static void SaveFreeFood(std::string_view id);
  static void UseUpFreeSeed() { SaveFreeSeed(""); }
  static void UseUpFreeFood() { SaveFreeFood(""); }

  /// The player's tap on the open window: shows the next reward, or closes it.
  void Skip();

 private:
  struct Rise {
    int level = 0;
    double due = 0;  ///< In game time.
    /// Nothing until they have been paid.
    std::optional<std::deque<LevelUpBounty>> bounties;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override { PayWaitingRises(); }

  void Initialize();
  void Show(int level);
  void DelayedShow(Rise rise);
  void PayWaitingRises();
  void ShowBounty(const LevelUpBounty& bounty);
  void HideWindow();
  void KeepTutorialGoing();

  Ref<Object> _lvlupRoot;
  Ref<Text> _levelCap;
  Ref<Animator> _canvasAnimator;
  std::function<BountyUI()> _addCell;

  int _curLevel = 0;
  /// Those whose window has not opened yet.
  std::deque<Rise> _rises;
  std::deque<LevelUpBounty> _bounties;
  std::vector<Ref<Object>> _bountyObjects;
  Subscription _closing;
};

}  // namespace plumopal
