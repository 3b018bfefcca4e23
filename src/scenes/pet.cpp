/*
 * Builds the pet in two forms. AddPetModel makes an actor for scenes that bring their own animator
 * and colliders, while AddPet makes the full pet, with performances, dirt, a controller and tap
 * zones, and returns its parts as a Pet. AddTalkBack extends such a Pet and relies on the tap
 * shapes that AddPet has connected. Either way the fur is a copied material, so changing it leaves
 * other pets alone.
 */
#include "scenes/pet.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/ui/button_add_ons.h"
#include "pet/outfit.h"
#include "pet/player_controller.h"
#include "pet/soilers.h"
#include "pet/speech_repeater.h"
#include "pet/state_hooks.h"

namespace plumopal {
namespace {

/// In the order of the controller's zone numbers.
constexpr std::array kTapZones{"Head", "Body", "Arms", "Legs"};
// The index of "Body" in kTapZones; it has to follow if that list is reordered.
constexpr int kBodyZone = 1;
/// A fifth above the player: squeaky, but every word is still clear.
constexpr float kVoicePitch = 1.5f;

/// These go on the second channel, so that a footstep does not cut off a giggle.
constexpr std::array<std::string_view, 13> kBodySounds{"boing", "chew",         "chomp",       "drum",    "flop",
                                                       "land",  "paint_stroke", "pat",         "sparkle", "splat",
                                                       "step",  "swish",        "tummy_rumble"};

// Hooks are attached by the name of a state in the "Animators/plumo" graph, and one state can have
// several, as "action" does. Renaming a state there means renaming it here.
Animator& AddPerformances(Object& plumo) {
  Animator& animator = Animate(plumo, "Animators/plumo");
  animator.Events().Subscribe(animator, PlayPetBeat);
  animator.AddHook<ActionBehaviour>("action");
  animator.AddHook<ForgetMoodsBehaviour>("action");
  animator.AddHook<ForgetFrightsBehaviour>("action");
  animator.AddHook<ForgetFrightsBehaviour>("painting");
  animator.AddHook<BoolBehaviour>("painting", AnimatorKeys::isAnimatedId);
  animator.AddHook<Counter>("bored", "BoredCount", 2);
  animator.AddHook<EatBehaviour>("eat");
  animator.AddHook<ToiletBehaviour>("relief");
  animator.AddHook<SleepBehaviour>("sleep");
  animator.AddHook<WakeupBehavior>("wake_up");
  return animator;
}

/// Returns the fur.
std::shared_ptr<Material> AddDirt(Object& plumo) {
  // Needs both materials: if either is missing, neither soiler is added. The caller then gets a
  // blank material instead of null, so AddPet can pass the result on without a check.
  std::shared_ptr<Material> fur = CopyFur(plumo);
  const std::shared_ptr<Material> teeth = CopyMaterialBelow(plumo, "Teeth");
  // A damaged model has been reported, and the game goes on without it.
  if (!fur || !teeth) return std::make_shared<Material>(Material::Setup{});
  plumo.Add<PlumoFurSoiler>(fur);
  plumo.Add<PlumoTeethSoiler>(teeth);
  return fur;
}

/// On the press already: the pet is never still, and would slip out from under the finger before the release.
void ConnectTaps(Object& shape, PlayerController& controller, int zone) {
  // The zone is captured by value, because the caller's loop variable has moved on by the time of
  // a tap.
  shape.Add<ButtonEvents>().OnPointerDownEvent.Subscribe(controller, [&controller, zone] { controller.OnTap(zone); });
}

}  // namespace

void PlayPetBeat(const std::string& beat) {
  const std::string clip = "Sounds/Plumo/" + beat;
  // The name must match exactly: "step" is in the list and goes to the second channel, while
  // "giggle" is not and goes to the main one.
  if (std::ranges::find(kBodySounds, beat) != kBodySounds.end()) {
    SoundManager::PlaySfxSecondary(clip);
  } else {
    SoundManager::PlaySfx(clip);
  }
}

std::shared_ptr<Material> CopyFur(Object& plumo) {
  std::shared_ptr<Material> fur = CopyMaterialBelow(plumo, "Fur");
  // A model without fur gives null, which is passed on for the caller to check.
  if (fur) fur->SetTexture("marks", Resources::Load<Texture>("Pet/coat_marks"));
  return fur;
}

Object& AddPetModel(Object& parent) {
  Object& plumo = AddModel(parent, kPetModel);
  // Only the shapes that came with the model are switched off. Colliders that a scene adds to the
  // pet later, such as the runner's sensor, are not touched.
  for (Object* part : plumo.Subtree()) {
    if (auto* zone = part->Get<Collider>()) zone->SetEnabled(false);
  }
  // Stays empty when the model has no fur, and the outfit is still put on.
  std::vector<std::shared_ptr<Material>> coats;
  if (auto fur = CopyMaterialBelow(plumo, "Fur")) coats.push_back(std::move(fur));
  plumo.Add<Outfit>({.coats = std::move(coats)}).Dress(BoughtOutfit());
  return plumo;
}

Pet AddPet(Object& anchor) {
  Object& plumo = AddModel(anchor, kPetModel);
  plumo.SetTag("player");
  plumo.Add<BlobShadow>({.caster = plumo.Find("hips"), .size = {1.25f, 1}, .restHeight = 0.25f});
  Animator& animator = AddPerformances(plumo);
  // Comes before the outfit, which shares this material with the fur's soiler and the returned
  // Pet. All three must hold the same copy, or a change made through one would not show in the
  // others.
  const std::shared_ptr<Material> fur = AddDirt(plumo);
  Outfit& outfit = plumo.Add<Outfit>({.coats = {fur}});
  Object& capsule = plumo.Find("hips").AddChild("capsule");
  PlayerController& controller = plumo.Add<PlayerController>({
      .animator = animator,
      .eyesPos = plumo.Find("eyesPos"),
      .capsule = capsule.Add<CapsuleCollider>({.center = {0, 0.6f, 0}, .radius = 0.25f, .height = 1.6f}),
      .outfit = outfit,
  });
  // The capsule follows the hips and counts as the body, so a tap that lands on it and on no finer
  // shape still gets an answer. It is not listed in `tapZones`.
  ConnectTaps(capsule, controller, kBodyZone);

  Pet pet{plumo, animator, controller, fur};
  // The position in kTapZones is the number that the controller receives, from 0 for "Head" to 3
  // for "Legs". A zone may have several shapes, and each one found reports the same number.
  for (int zone = 0; zone < std::ssize(kTapZones); ++zone) {
    for (Object* shape : plumo.FindAll(kTapZones[zone])) {
      ConnectTaps(*shape, controller, zone);
      pet.tapZones.emplace_back(shape->Get<Collider>());
    }
  }
  return pet;
}

SpeechRepeater& AddTalkBack(const Pet& pet) {
  Object& voice = pet.object.AddChild("voice");
  SpeechRepeater& repeater = voice.Add<SpeechRepeater>({
      .audioSource = voice.Add<AudioSource>({.pitch = kVoicePitch}),
      .characterAnimator = pet.animator,
  });
  // ConnectTaps has put ButtonEvents on each tap shape, the capsule included, so a tap on any of
  // them cuts the repeated speech short. Shapes connected after this call would not do so.
  for (Object* part : pet.object.Subtree()) {
    if (auto* taps = part->Get<ButtonEvents>()) {
      taps->OnPointerDownEvent.Subscribe(repeater, [&repeater] { repeater.Stop(); });
    }
  }
  return repeater;
}

}  // namespace plumopal
