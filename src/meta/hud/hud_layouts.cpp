/*
 * Maps a scene and two permissions to the display elements to show, hide or leave alone.
 * DAILY_TASKS and INSTANT_SLEEP are in no layout, so applying one hides them until other code
 * shows them again.
 */
#include "meta/hud/hud_layouts.h"

#include "core/constants/scene_name.h"

namespace plumopal {

HudLayout LayoutOf(std::string_view scene, bool isTutorialFinished, bool areTasksAllowed) {
  using enum EHudElement;
  using enum EHudState;
  const std::vector<EHudElement> corner{WALLET, PROFILE_PANEL, MAP};

  if (scene == SceneName::LIVINGROOM) {
    HudLayout layout{EXPANDED, {NEEDS_PANEL, PROFILE_PANEL, MAP, WARDROBE, GAMES, CARTOONS}, {WALLET}};
    if (isTutorialFinished) layout.shown.push_back(DAILY_REWARDS);
    if (isTutorialFinished && areTasksAllowed) layout.shown.push_back(GROW_TASKS);
    // Depends on the tasks' permission alone, so it can be listed during the tutorial;
    // MainUi::InitView then hides it.
    if (areTasksAllowed) layout.shown.push_back(CHILD_ROOM);
    return layout;
  }
  if (scene == SceneName::CHILDROOM) return {EXPANDED, {NEEDS_PANEL, PROFILE_PANEL, MAP, HOME}, {WALLET}};
  if (scene == SceneName::WARDROBE) return {COMPACT, {HOME}, corner};
  if (scene == SceneName::FARM) {
    HudLayout layout{QUICK, {HOME, ACHIEVEMENTS}, corner};
    if (areTasksAllowed) layout.shown.push_back(GROW_TASKS);
    return layout;
  }
  // The cartoon room has its own wallet and way out, and nothing of the house belongs over its screen.
  if (scene == SceneName::CARTOONS) return {QUICK, {}, {}};
  if (scene == SceneName::GREENHOUSE) return {QUICK, {HOME}, corner};
  if (scene == SceneName::MINIGAMES || scene == SceneName::ARCANOID || scene == SceneName::EGGS ||
      scene == SceneName::RUNNER) {
    return {QUICK, {}, {WALLET}};
  }
  // Scenes not named above end here, and an unknown name also gets this layout.
  return {QUICK, {NEEDS_PANEL, HOME}, corner};
}

}  // namespace plumopal
