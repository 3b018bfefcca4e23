/*
 * Turns a node of the room's model into a tool that can be dragged. A new body takes over the
 * node's name and place and carries the collider and the dragger, while the node itself hangs
 * below a glide object as the visible part. Taking the tool switches on the tracking and the held
 * pose, and releasing it switches both off.
 */
#include "scenes/bathroom/tool.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "core/audio/sound_manager.h"
#include "pet/rooms/bathroom/dragger.h"
#include "pet/rooms/bathroom/orientation_tracker.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr float kCameraDepth = 3.6f;
constexpr BoxCollider::Setup kMovementArea{.center = {0, 1.15f, 0.9f}, .size = {3.8f, 1.7f, 0.8f}};
/// Large enough for a small finger, however slim the tool.
constexpr Vec3 kLeastGrip{0.5f, 0.42f, 0.2f};
constexpr Vec3 kUpAwayFromTarget{-90, 0, 0};

}  // namespace

Tool AddTool(Object& room, const std::string& name, std::string_view hint, const ToolGlide::Setup& glide) {
  Object& look = room.Find(name);
  // Renamed before the body gets the old name, so that the name leads to the body alone and the
  // animation finds "look".
  look.SetName("look");
  Object& body = room.AddChild(name);
  body.SetTag("targetBody");
  body.MoveTo(look);
  ToolGlide& glider = body.AddChild("glide").Add<ToolGlide>(glide);
  look.SetParent(glider.Owner());
  AnimateProp(body, hint);

  const MeshRenderer* renderer = look.Get<MeshRenderer>();
  // Without a renderer the bounds are empty and the grip falls back to kLeastGrip. Otherwise each
  // axis takes the larger value, so a handle 0.1 wide still gets 0.5.
  const Bounds bounds = renderer ? renderer->GetMesh()->bounds : Bounds{};
  Dragger& dragger = body.Add<Dragger>({
      .cameraDepth = kCameraDepth,
      .targetBody = body.Add<BoxCollider>({.center = bounds.Center(), .size = glm::max(bounds.Size(), kLeastGrip)}),
      .movementArea = room.AddChild("movementArea").Add<BoxCollider>(kMovementArea),
  });
  OrientationTracker& tracker = body.Add<OrientationTracker>({room.Find("camera"), kUpAwayFromTarget});
  tracker.SetEnabled(false);

  const auto setHeld = [&tracker, &glider](bool isHeld) {
    tracker.SetEnabled(isHeld);
    glider.SetHeld(isHeld);
  };
  dragger.OnTake().Subscribe(body, [setHeld] {
    setHeld(true);
    SoundManager::PlaySfxSecondary(HomeSound("squeak"));
  });
  dragger.OnRelease().Subscribe(body, [setHeld] { setHeld(false); });
  return {body, dragger};
}

}  // namespace plumopal
