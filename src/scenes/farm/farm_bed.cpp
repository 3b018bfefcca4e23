/*
 * Assembles one garden bed on an anchor of the farm: a collider for presses, the shared bed parts,
 * weeds, a leaf burst, a sprinkler and a plate of potions, all handed together to the bed's
 * component. The sprinkler, the plate and its bottles start inactive. The sounds and particles for
 * sowing and potions are subscribed last, because they hang on events of the finished bed.
 */
#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "core/ui/input_controller.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/beds/garden_bed_bufs.h"
#include "farm/beds/leafs_particle_script.h"
#include "farm/bufs_builder.h"
#include "farm/plants/weed_manager.h"
#include "farm/tools/auto_watering_script.h"
#include "scenes/farm/beds.h"
#include "scenes/farm/effects.h"
#include "scenes/farm/plants.h"

namespace plumopal {
namespace {

// From the middle of the soil.
constexpr Vec3 kPlatePlace{0.36f, 0.03f, 0.5f};
constexpr Vec3 kSprinklerPlace{-0.34f, 0, -0.3f};
constexpr float kBottleRing = 0.13f;

Object& AddBottle(Object& plate, BufType type, float degrees) {
  // The buf's id is also the model's name, so each type passed here needs a model of that name
  // under Props.
  Object& bottle = AddModel(plate, "Props/" + BufsBuilder::GetBufId(type));
  // The angle turns the bottle round the plate's middle: 180 puts it 0.13 straight behind, while
  // 70 and -70 mirror each other slightly in front.
  bottle.SetLocalPosition(AngleAxis(degrees, kUp) * kForward * kBottleRing + kUp * 0.05f);
  bottle.SetLocalScale(Vec3(1.3f));
  bottle.SetActive(false);
  Animate(bottle, "Animators/Farm/bottle");
  return bottle;
}

GardenBedBufs& AddPotionPlate(Object& bed) {
  Object& bufs = bed.AddChild("bufs");
  bufs.SetLocalPosition(kPlatePlace);
  bufs.SetLocalScale(Vec3(0.85f));
  Object& plate = AddModel(bufs, "Props/potion_plate");
  plate.SetActive(false);
  // The animator goes on the parent, which stays active, and not on the plate, which starts off.
  return bufs.Add<GardenBedBufs>({
      .tableAnimator = Animate(bufs, "Animators/Farm/potion_plate"),
      .growPotion = AddBottle(plate, BufType::GROW_POTION, 70),
      .waterPotion = AddBottle(plate, BufType::WATER_POTION, -70),
      .weedPotion = AddBottle(plate, BufType::WEED_POTION, 180),
  });
}

AutoWateringScript& AddSprinkler(Object& bed) {
  Object& device = AddModel(bed, "Props/auto_watering");
  device.SetName("autoWatering");
  device.SetLocalPosition(kSprinklerPlace);
  device.SetActive(false);
  Animator& animator = Animate(device, "Animators/Farm/sprinkler");
  animator.OnEvent(animator, "sprinkle", [] { SoundManager::PlaySfxSecondary("Sounds/Farm/sprinkle"); });
  return device.Add<AutoWateringScript>({animator, AddSprinkle(device.Find("rotor"))});
}

MeshRenderer* ShowEarth(Object& earth) {
  earth.SetActive(true);
  auto* renderer = earth.Get<MeshRenderer>();
  // The patch is active but fully transparent until its alpha is raised. Without a renderer the
  // caller gets null and the bed is built all the same.
  if (renderer) renderer->OwnMaterial().Settings().color.a = 0;
  return renderer;
}

// The subscription keeps the bare `sound` pointer, so pass a literal and not the buffer of a
// temporary string.
void Celebrate(const Event<>& event, ParticleSystem& particles, const char* sound) {
  event.Subscribe(particles, [&particles, sound] {
    particles.Play();
    SoundManager::PlaySfxSecondary(sound);
  });
}

}  // namespace

FarmGardenBed& AddFarmBed(Object& anchor, ButtonCanvasScript& canvas) {
  // No higher than the soil, so that a press reaches the plant and the weeds first.
  anchor.Add<BoxCollider>({.center = {0, -0.13f, 0}, .size = {1.1f, 0.26f, 1.1f}});
  FarmGardenBed& bed = anchor.Add<FarmGardenBed>({
      .bed = AddBedParts(anchor, canvas),
      .input = anchor.Add<InputController>(),
      .weedManager = AddWeeds(anchor),
      .leafEffect = AddLeafBurst(anchor, kUp * 0.2f),
      .autoWatering = AddSprinkler(anchor),
      .bufs = AddPotionPlate(anchor),
      .earthMesh = ShowEarth(anchor.Find("earth")),
  });
  Celebrate(bed.OnSown, AddSoilPuff(anchor), "Sounds/Farm/sow");
  Celebrate(bed.OnPotion, AddPotionSparkles(anchor), "Sounds/Farm/potion");
  return bed;
}

}  // namespace plumopal
