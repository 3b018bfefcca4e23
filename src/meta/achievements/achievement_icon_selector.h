#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "core/model/enums.h"

namespace plumopal {

/// Makes the image on its object a cup.
class AchievementIconSelector final : public Component {
 public:
  /// Without a type it is the outline of a cup still to be won.
  void SetType(std::optional<EAchievType> type);
};

}  // namespace plumopal
