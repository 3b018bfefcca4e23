/*
 * Lets the held toothbrush clean the pet's teeth. Taking the brush enables TeethBrushing, which
 * looks for the teeth's own layer and reports contact to Scrubbing. Scrubbing turns the contact
 * into strokes, and each stroke raises the teeth level, leaves paste by the mouth and flicks off
 * froth. The glitter listens to the level itself, not to the brush.
 */
#include "scenes/bathroom/tooth_brush.h"

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "pet/needs/need_setters.h"
#include "pet/rooms/bathroom/dragger.h"
#include "pet/rooms/bathroom/foam_bubble_system.h"
#include "pet/rooms/bathroom/scrubbing.h"
#include "pet/rooms/bathroom/teeth_brushing.h"
#include "scenes/bathroom/suds.h"
#include "scenes/bathroom/tool.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

/// Thirty-four strokes clean the dirtiest teeth.
constexpr float kStrokeSeconds = 0.11f;
/// From the head's bone.
constexpr Vec3 kTeethPlace{0, 0.06f, 0.42f};
constexpr float kTeethRadius = 0.26f;
constexpr Color kPaste = Color::Hex(0xDDFFF4);

// A child of the head, so the target follows the head's movements. Its separate layer lets the
// brush test for teeth alone.
Object& AddTeeth(Object& pet) {
  Object& teeth = pet.Find("head").AddChild("Teeth");
  teeth.SetLayer(LayerMask::Named("Teeth"));
  teeth.SetLocalPosition(kTeethPlace);
  teeth.Add<SphereCollider>({.radius = kTeethRadius});
  return teeth;
}

/// On the lower lip or at a corner of the mouth, so that the teeth stay in sight.
Vec3 PastePlace(const Object& teeth) {
  const float angle = Radians(Random::Shared().Range(-100.0f, 100.0f));
  // An angle of 0 is the middle of the lower lip, at (0, -0.11), and 90 degrees is a corner, at
  // (0.2, 0). The limit of 100 degrees ends just above the corner, at a height of about 0.02.
  return teeth.ToWorld({0.2f * std::sin(angle), -0.11f * std::cos(angle), 0.03f});
}

void AddPaste(const Tool& brush, Object& teeth, Scrubbing& scrubbing) {
  // The paste hangs on to the teeth, not to the brush, although the system itself lives on the
  // brush.
  FoamBubbleSystem& paste = brush.body.Add<FoamBubbleSystem>({
      .protoBubble = [](Object& dollop) { BuildDollop(dollop, 2.8f, kPaste); },
      .headBone = teeth,
      .maxBubbleCount = 14,
      .chance = 0.6f,
  });
  ParticleSystem& froth = AddFroth(brush.body, 0.08f);
  scrubbing.OnStroke.Subscribe(paste, [&] {
    paste.Emit(PastePlace(teeth));
    froth.Play();
  });
  // Nothing rinses the mouth as the shower does the fur, so letting go of the brush is what
  // removes the paste.
  brush.dragger.OnRelease().Subscribe(paste, [&paste] { paste.BurstAbove(0); });
}

void CelebrateCleanTeeth(Object& teeth) {
  ParticleSystem& shine = AddShine(teeth, {0, 0, 0.5f}, {0.75f, 0.3f, 0}, 10);
  // Any change that leaves the level below the maximum is ignored, so the sparkle waits for the
  // change that reaches it.
  NeedsManager::Teeth().Level.Changed().Subscribe(shine, [&shine](float level) {
    if (level < ANeed::MaxLevel) return;
    shine.Play();
    SoundManager::PlaySfxSecondary("Sounds/Ui/sparkle");
  });
}

}  // namespace

void AddToothBrush(Object& room, const Pet& pet) {
  const Tool brush =
      AddTool(room, "toothBrush", "tooth_brush", {.heldRotation = FromEuler({-25, 0, -6}), .heldScale = 0.75f});
  Object& teeth = AddTeeth(pet.object);
  TeethBrushing& brushing = brush.body.Add<TeethBrushing>({
      .animator = pet.animator,
      .layerMask = teeth.Layer(),
      .distance = kToolReach,
      .clips = {HomeSound("brush_1"), HomeSound("brush_2"), HomeSound("brush_3")},
  });
  brush.dragger.OnTake().Subscribe(brushing, [&brushing] { brushing.EnableTeethBrushing(); });
  brush.dragger.OnRelease().Subscribe(brushing, [&brushing] { brushing.DisableTeethBrushing(); });

  // Thirty-four strokes of 0.11 seconds come to a little under four seconds of contact.
  Scrubbing& scrubbing = brush.body.Add<Scrubbing>(kStrokeSeconds);
  brushing.OnTeethBrushing().Subscribe(scrubbing, [&scrubbing] { scrubbing.Touch(); });
  TeethNeedSetter& setter = brush.body.Add<TeethNeedSetter>();
  scrubbing.OnStroke.Subscribe(setter, [&setter] { setter.Increase(); });
  AddPaste(brush, teeth, scrubbing);
  CelebrateCleanTeeth(teeth);
}

}  // namespace plumopal
