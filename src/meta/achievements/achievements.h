#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/observable.h"
#include "core/ui/window.h"

namespace plumopal {

class AchievementCup;
class AchievementsGroup;
class AchievementViewsManager;
class Button;
class Element;

/// The cabinet, a page at a time, with the best cup for each plant. It lies below its `AchievementViewsManager`.
class Achievements final : public Window {
 public:
  static constexpr int kCupsPerShelf = 5;
  static constexpr float kShelfHeight = 220;

  struct Setup {
    Ref<Object> actor;
    Ref<Button> left;
    Ref<Button> right;
    /// Holds the shelves, and is as tall as those that are shown.
    Ref<Element> content;
    Ref<Object> bottomShelf;
    /// Adds a cup after the others.
    std::function<AchievementCup&()> addCup;
  };

  explicit Achievements(Setup setup);

  /// Sets the cups out afresh, at the first page.
  void OnShow();

 private:
  void OnStart() override;
  void OnFrame() override;
  void DoShow() override { UpdateAchievementsVisibility(); }
  /// The cups on a page.
  static int Step();
  void OnLeft();
  void OnRight();
  void ReloadAchievements();
  void UpdateAchievementsVisibility();
  void OpenAchievement(const AchievementsGroup& group) const;
  void ReadDevelopmentKeys() const;
  AchievementViewsManager& ViewsManager() const;

  Ref<Button> _left;
  Ref<Button> _right;
  Ref<Element> _content;
  Ref<Object> _bottomShelf;
  std::function<AchievementCup&()> _addCup;
  Observable<int> _startIndex;
  std::vector<Ref<AchievementCup>> _achievements;
  /// The `Step` for which the cups were last set out.
  int _shownStep = 0;
};

}  // namespace plumopal
