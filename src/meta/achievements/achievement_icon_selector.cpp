/*
 * Builds the sprite path from the type's name, so each type needs a sprite named after it.
 */
#include "meta/achievements/achievement_icon_selector.h"

#include <fmt/core.h>

#include "engine/ui/image.h"

namespace plumopal {

void AchievementIconSelector::SetType(std::optional<EAchievType> type) {
  Owner().Get<Image>()->SetSprite(fmt::format("StoreIcons/cups/{}", type ? NameOf(*type) : "UNKNOWN"));
}

}  // namespace plumopal
