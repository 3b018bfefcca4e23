/*
 * Puts the main camera at the depth that the first fitting row of a table gives for the screen's
 * aspect.
 */
#include "minigames/block_breaker/ark_camera_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace plumopal {
namespace {

struct Place {
  float leastAspect;
  float z;
};

// Must stay sorted by falling aspect, as the first match wins: 2.05 takes z 8.0. Below 1.2 no row
// fits and the camera stays put.
constexpr Place kPlaces[] = {{2.3f, 7.0f}, {2.2f, 7.2f},  {2.1f, 7.6f}, {2.0f, 8.0f}, {1.8f, 8.3f},
                             {1.7f, 8.7f}, {1.59f, 9.3f}, {1.3f, 9.5f}, {1.2f, 9.7f}};

}  // namespace

void ArkCameraController::OnCreate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const auto& [leastAspect, z] : kPlaces) {
    if (camera->Aspect() >= leastAspect) return camera->Owner().SetPosition({0.01f, 9.6f, z});
  }
}

}  // namespace plumopal
