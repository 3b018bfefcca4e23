/*
 * Maps a need of the pet to the scene that serves it; three needs share the bathroom.
 */
#include "core/constants/scene_name.h"

#include "platform/log.h"

namespace plumopal::SceneName {

std::string GetByNeed(ENeedType needType) {
  switch (needType) {
    case ENeedType::HUNGRY: return KITCHEN;
    case ENeedType::TIREDNESS: return BEDROOM;
    case ENeedType::JOY: return LIVINGROOM;
    case ENeedType::TOILET:
    case ENeedType::WASH:
    case ENeedType::TEETH: return BATHROOM;
  }
  // Reached only by a value outside the cases above, such as a number cast to the enum.
  Log::Error("No scene for this need: {}", static_cast<int>(needType));
  return "";
}

}  // namespace plumopal::SceneName
