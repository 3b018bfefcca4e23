/*
 * Sets out one cup for each achievement group and shows them a page at a time. OnShow reloads the
 * cups, while paging only moves _startIndex, whose subscription switches cups on and off. The page
 * size follows the screen's shape, and a change of shape while visible starts again from the first
 * page. A tap on a cup goes to the views manager found among the parents.
 */
#include "meta/achievements/achievements.h"

#include "engine/input/input.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/achievements/achievement_cup.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/achievements/achievements_tools.h"

namespace plumopal {
namespace {

/// A screen narrower than this has room for the bottom shelf.
constexpr float kWideAspect = 1.6f;
// Two shelves of five make a page of 10, and three make 15.
constexpr int kWideStep = 2 * Achievements::kCupsPerShelf;
constexpr int kTallStep = 3 * Achievements::kCupsPerShelf;
constexpr float kFingerDelay = 0.3f;
constexpr int kDevelopmentXp = 100;

}  // namespace

Achievements::Achievements(Setup setup)
    : Window({.actor = setup.actor, .hideOnAwake = true}),
      _left(setup.left),
      _right(setup.right),
      _content(setup.content),
      _bottomShelf(setup.bottomShelf),
      _addCup(std::move(setup.addCup)) {}

void Achievements::OnStart() {
  _left->Clicked().Subscribe(*this, [this] { OnLeft(); });
  _right->Clicked().Subscribe(*this, [this] { OnRight(); });
  _startIndex.Subscribe(*this, [this](int) { UpdateAchievementsVisibility(); });
}

void Achievements::OnFrame() {
  // The game's window may be given another shape at any time.
  if (IsVisible() && Step() != _shownStep) OnShow();
  if (Application::Info().development && GameManager::CheckStatus()) ReadDevelopmentKeys();
}

void Achievements::OnShow() {
  _startIndex.Set(0);
  ReloadAchievements();
  // Needed even though the index was set above: the reload may have added cups since, and setting
  // 0 over 0 changes nothing.
  UpdateAchievementsVisibility();
}

int Achievements::Step() {
  const Vec2 screen = Application::ScreenSize();
  // 1920 by 1080 gives about 1.78 and a page of 10; 1024 by 768 gives about 1.33 and a page of 15.
  return screen.x / screen.y < kWideAspect ? kTallStep : kWideStep;
}

// There is no clamping here. The bounds rest on UpdateAchievementsVisibility, which hides the left
// button at index 0 and the right one on the last page.
void Achievements::OnLeft() { _startIndex.Set(_startIndex.Value() - Step()); }

void Achievements::OnRight() { _startIndex.Set(_startIndex.Value() + Step()); }

void Achievements::ReloadAchievements() {
  std::size_t index = 0;
  for (const AchievementsGroup& group : AchievementsTools::GetAllAchievementGroups()) {
    // Cups from earlier loads are used again in order, and a new one is added only when they run
    // out.
    if (index == _achievements.size()) _achievements.emplace_back(_addCup());
    AchievementCup& cup = *_achievements[index++];
    cup.SetIcon(group.Sprite());
    cup.SetType(group.MaxTakenType());
    cup.SetUnique(group.IsUnique());
    // The group is captured by value, because the list being looped over is a temporary that is
    // gone after the loop.
    cup.SetOnClick([this, group] { OpenAchievement(group); });
    cup.ShowFinger(group.showHelpFinger, kFingerDelay);
  }
}

void Achievements::UpdateAchievementsVisibility() {
  // Recorded here so that OnFrame can notice a change; without it OnFrame would reload the cups
  // every frame.
  _shownStep = Step();
  const int start = _startIndex.Value();
  const int end = start + _shownStep;
  for (int i = 0; i < std::ssize(_achievements); ++i) _achievements[i]->Owner().SetActive(i >= start && i < end);
  _left->Owner().SetActive(start != 0);
  // With 23 cups and a step of 15, the first page shows indexes 0 to 14 and the right button. The
  // second starts at 15, ends at 30 and hides it.
  _right->Owner().SetActive(end < std::ssize(_achievements));
  _bottomShelf->SetActive(_shownStep == kTallStep);
  const int shelves = _shownStep / kCupsPerShelf;
  _content->SetSize({_content->Size().x, kShelfHeight * static_cast<float>(shelves)});
}

void Achievements::OpenAchievement(const AchievementsGroup& group) const {
  if (group.IsHybrid()) {
    ViewsManager().ShowHelpView(group.HybridId());
  } else {
    ViewsManager().ShowAchievementView(group);
  }
}

void Achievements::ReadDevelopmentKeys() const {
  if (Input::KeyPressed("A")) ViewsManager().ShowAchievementList();
  if (Input::KeyPressed("E")) GameManager::Profile().AddXp(kDevelopmentXp);
}

AchievementViewsManager& Achievements::ViewsManager() const { return *Owner().GetInParents<AchievementViewsManager>(); }

}  // namespace plumopal
