#pragma once

#include <string>

#include "engine/ui/widgets.h"

namespace plumopal {

class AchievementCup;
class AchievementIconSelector;

/// A cup, and nothing to tap. It fills its parent.
struct CupPicture {
  AchievementIconSelector& metal;
  Image& medallion;
  Image& icon;
  /// Twinkling stars.
  Object& shine;
};

CupPicture AddCupPicture(UiParent parent);
/// `placement` is square.
AchievementCup& AddCup(UiParent parent, std::string name, const Placement& placement);

}  // namespace plumopal
