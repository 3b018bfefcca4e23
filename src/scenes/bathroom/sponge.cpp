/*
 * Turns rubbing with the sponge into foam, a cleaner pet and finally a shower. While the sponge is
 * held, the painter draws foam into a mask that the fur shows, and each draw feeds both the
 * dollops and Scrubbing. Scrubbing's strokes raise the wash level and have the shower controller
 * check it. When the controller reports a full level, the shower appears and the sponge is
 * disabled; events in the shower's animation then pour the water, clear the mask and give the
 * sponge back.
 */
#include "scenes/bathroom/sponge.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "core/audio/sound_manager.h"
#include "pet/needs/need_setters.h"
#include "pet/player_controller.h"
#include "pet/rooms/bathroom/dragger.h"
#include "pet/rooms/bathroom/foam_bubble_system.h"
#include "pet/rooms/bathroom/scrubbing.h"
#include "pet/rooms/bathroom/shower.h"
#include "pet/rooms/bathroom/skinned_mesh_uv_test.h"
#include "pet/rooms/bathroom/sponge_jumping.h"
#include "scenes/bathroom/suds.h"
#include "scenes/bathroom/tool.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

/// Twenty strokes wash the dirtiest pet.
constexpr float kStrokeSeconds = 0.25f;
constexpr float kFadeSeconds = 0.15f;
constexpr int kMaskSize = 256;
/// As a share of the mask.
constexpr float kStampSize = 0.105f;

// The parts of the foam that the shower needs later: the mask's painter to clear, and the dollops
// to hand to Rinse.
struct Lather {
  SkinnedMeshUvTest& painter;
  FoamBubbleSystem& dollops;
};

/// A soft dot in front of a camera of its own, far from the room, that draws it into the mask.
Object& AddStamp(Object& room, std::shared_ptr<RenderTexture> mask) {
  Object& rig = room.AddChild("foamCamera");
  rig.SetLayer(LayerMask::Named("Foam"));
  rig.SetLocalPosition({0, -1000, 0});
  // The view is one unit high, so the stamp's scale is its share of the mask: 0.105 of 256 texels
  // is about 27. Nothing is cleared between frames, so the dots add up to a layer of foam until
  // the painter clears it.
  rig.Add<Camera>({.projection = Camera::Projection::Orthographic,
                   .orthographicSize = 0.5f,
                   .layers = rig.Layer(),
                   .clear = Camera::Clear::Nothing,
                   .target = std::move(mask)});
  Object& stamp = rig.AddChild("brush");
  // Hidden until the painter uses it, since a visible stamp would leave a dot in the mask before
  // the first touch.
  stamp.SetActive(false);
  stamp.SetLocalPosition(kForward);
  stamp.SetLocalScale(Vec3(kStampSize));
  const Material::Setup softDot{.shader = "particles", .blend = gl::Blend::Alpha};
  stamp.Add<MeshRenderer>({std::make_shared<Mesh>(Mesh::Quad()), {std::make_shared<Material>(softDot)}});
  return stamp;
}

// Pairs each skinned part with a mesh collider for the painter's ray. A part without a skinned
// renderer is skipped. The collider has a child object of its own, so the renderer's object keeps
// its layer.
std::vector<SkinnedMeshUvTest::Skin> AddSkins(Object& pet, LayerMask layer) {
  std::vector<SkinnedMeshUvTest::Skin> skins;
  for (const char* name : {"coat", "face", "feathers"}) {
    auto* skin = pet.Find(name).Get<SkinnedMeshRenderer>();
    if (!skin) continue;
    Object& shape = skin->Owner().AddChild("meshCollider");
    shape.SetLayer(layer);
    skins.push_back({skin, shape.Add<MeshCollider>()});
  }
  return skins;
}

void BuildSoapDollop(Object& dollop) {
  BuildDollop(dollop, 6, kWhite);
  AddBubbleSource(dollop, 3);
}

// One mask is shared by three users: the stamp's camera draws into it, the fur's material reads
// it, and the painter holds it as its target.
Lather AddLather(Object& room, const Pet& pet, const Tool& sponge) {
  const auto mask = std::make_shared<RenderTexture>(kMaskSize, kMaskSize);
  pet.fur->SetTexture("foamMask", mask);
  const LayerMask skinLayer = LayerMask::Named("Skin");
  AudioSource& sound = SoundManager::AddEffectSource(sponge.body);
  SkinnedMeshUvTest& painter = sponge.body.Add<SkinnedMeshUvTest>({
      .skins = AddSkins(pet.object, skinLayer),
      .rayCastSource = sponge.body,
      .brush = AddStamp(room, mask),
      .layerMask = skinLayer,
      .distance = kToolReach,
      .audioSource = sound,
      .targetRt = mask,
  });
  // Off until the first take, so a sponge that lies in its place paints nothing.
  painter.SetEnabled(false);
  sponge.dragger.OnTake().Subscribe(painter, [&painter] { painter.SetEnabled(true); });
  sponge.dragger.OnRelease().Subscribe(painter, [&painter] { painter.SetEnabled(false); });

  const std::array squelches{HomeSound("foam_1"), HomeSound("foam_2"), HomeSound("foam_3")};
  // The handler keeps its own copy of the names, because the local array is gone by the time foam
  // is drawn.
  painter.OnFoamSound().Subscribe(
      sound, [&sound, squelches](const Vec3&) { sound.PlayOneShot(Random::Shared().Pick(squelches)); });
  FoamBubbleSystem& dollops = sponge.body.Add<FoamBubbleSystem>(
      {.protoBubble = BuildSoapDollop, .headBone = pet.object.Find("chest"), .maxBubbleCount = 16, .chance = 0.07f});
  painter.OnFoamDraw().Subscribe(dollops, [&dollops](const Vec3& point) { dollops.Emit(point); });
  return {painter, dollops};
}

// Gentler than Perform: a pet that is already animated is left alone, so quick strokes do not
// restart or interrupt it.
void Tickle(const Pet& pet) {
  if (!pet.controller.IsAnimated()) pet.animator.SetTrigger("Bubbles");
}

/// Breaks off whatever the pet is doing, unless that is a visit to the toilet.
void Perform(const Pet& pet, std::string_view state) {
  if (!pet.animator.IsInState("relief")) pet.animator.Play(state, kFadeSeconds);
}

/// The sponge rests while the shower is down.
ShowerAppearingController& AddShower(Object& room, const Pet& pet, Dragger& sponge, const Lather& lather) {
  Object& shower = room.Find("shower");
  shower.Add<Rinse>({pet.fur, lather.dollops});
  ParticleSystem& spray = AddSpray(shower);
  ParticleSystem& splashes = AddSplashes(pet.object);
  ParticleSystem& shine = AddShine(pet.object, {0, 0.8f, 0.6f}, {1.3f, 1.4f, 0.1f}, 26);
  AudioSource& water = SoundManager::AddEffectSource(shower);

  const Animator& animator = Animate(shower, "Animators/Home/shower");
  animator.OnEvent(shower, "pour", [&] {
    spray.Play();
    splashes.Play();
    water.PlayOneShot(HomeSound("shower"));
  });
  // The pet is captured by value, since the caller's Pet is a local that ends with the building of
  // the room, long before this event.
  animator.OnEvent(shower, "tickle", [pet] { Perform(pet, "bubbles"); });
  // The painter is bound directly, not through the Lather, which does not outlive AddSponge.
  animator.OnEvent(shower, "shine", [&shine, &painter = lather.painter, pet] {
    painter.Clear();
    shine.Play();
    SoundManager::PlaySfxSecondary("Sounds/Ui/sparkle");
    Perform(pet, "jump");
  });
  // Undoes what the full level did. The animation must reach this event, or the sponge stays
  // disabled.
  animator.OnEvent(shower, "gone", [&] {
    shower.SetActive(false);
    sponge.SetEnabled(true);
  });

  // Sits on the room, which stays active while the shower is switched off.
  auto& controller = room.Add<ShowerAppearingController>();
  controller.OnLevelFull.Subscribe(shower, [&] {
    shower.SetActive(true);
    sponge.SetEnabled(false);
  });
  return controller;
}

}  // namespace

void AddSponge(Object& room, const Pet& pet) {
  const Tool sponge = AddTool(room, "sponge", "sponge", {.heldScale = 0.7f});
  sponge.body.Add<SpongeJumping>();
  const Lather lather = AddLather(room, pet, sponge);
  ShowerAppearingController& shower = AddShower(room, pet, sponge.dragger, lather);

  Scrubbing& scrubbing = sponge.body.Add<Scrubbing>(kStrokeSeconds);
  lather.painter.OnFoamDraw().Subscribe(scrubbing, [&scrubbing](const Vec3&) { scrubbing.Touch(); });
  WashNeedSetter& setter = sponge.body.Add<WashNeedSetter>();
  ParticleSystem& froth = AddFroth(sponge.body, 0.17f);
  // Froth and tickling come before the level test, so they also answer strokes on a clean pet.
  // Such strokes neither raise the level nor call the shower.
  scrubbing.OnStroke.Subscribe(setter, [&, pet] {
    froth.Play();
    Tickle(pet);
    // A pet that is clean already can be lathered for as long as the player likes.
    if (NeedsManager::Wash().Level.Value() >= ANeed::MaxLevel) return;
    // Increase goes first, so that the check counts this stroke too.
    setter.Increase();
    shower.CheckWashLevel();
  });
  // The way to the shower for a pet that was clean from the start, whose strokes return early.
  // Without the foam test, merely lifting and dropping the sponge would ask for a shower.
  sponge.dragger.OnRelease().Subscribe(shower, [&shower, &painter = lather.painter] {
    if (painter.HasFoam()) shower.CheckWashLevel();
  });
}

}  // namespace plumopal
