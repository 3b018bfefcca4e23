#pragma once

#include <string_view>
#include <vector>

namespace plumopal {

/// The parts of the heads-up display that come and go.
enum class EHudElement {
  NEEDS_PANEL,
  PROFILE_PANEL,
  WALLET,
  HOME,
  MAP,
  WARDROBE,
  GAMES,
  CARTOONS,
  DAILY_TASKS,
  GROW_TASKS,
  CHILD_ROOM,
  DAILY_REWARDS,
  ACHIEVEMENTS,
  INSTANT_SLEEP,
};

/// How the display comes up in a scene. `QUICK` is expanded at once, without the slide.
enum class EHudState { EXPANDED, QUICK, COMPACT };

struct HudLayout {
  EHudState state = EHudState::QUICK;
  std::vector<EHudElement> shown;
  /// These stay as the scene before had them. Whatever is in neither list is hidden.
  std::vector<EHudElement> leftAlone;
};

HudLayout LayoutOf(std::string_view scene, bool isTutorialFinished, bool areTasksAllowed);

}  // namespace plumopal
