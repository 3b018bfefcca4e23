#pragma once

namespace plumopal {

class AchievementViewsManager;
class Object;

/// The trophy room, with its cabinet, its podium and its hints at the hybrids.
AchievementViewsManager& AddAchievementViews(Object& hud);
/// The manager and the window in which it announces cups.
void BuildAchievementManager(Object& manager);

}  // namespace plumopal
