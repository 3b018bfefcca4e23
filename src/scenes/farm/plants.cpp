/*
 * Builds what grows in a bed: the plant from a resource path, and three weeds that wait inactive
 * under their manager. Both put a "body" between the component's object and the model, so that an
 * animator can move the body while the model keeps its own offset or its own stages.
 */
#include "scenes/farm/plants.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "farm/farm_manager.h"
#include "farm/plants/plant.h"
#include "farm/plants/weed.h"
#include "farm/plants/weed_manager.h"
#include "scenes/farm/effects.h"

namespace plumopal {
namespace {

Weed& AddWeed(Object& bed, std::string name, int index, int pullLayer) {
  Object& spot = bed.AddChild("weedSpot");
  Object& weed = spot.AddChild(std::move(name));
  weed.SetActive(false);
  Object& body = weed.AddChild("body");
  Object& model = AddModel(body, FarmManager::WeedPath(index));

  // The model stands aside from its origin. That offset goes to its spot, so that it stretches from its own foot.
  if (const MeshRenderer* renderer = model.GetInChildren<MeshRenderer>()) {
    // The height is dropped, so the weed shifts only along the ground. With an offset of (0.3, 0,
    // 0.1) the model moves by (-0.3, 0, -0.1), and the spot takes the same offset after a quarter
    // turn.
    const Vec3 offset = model.ToLocal(renderer->WorldBounds().Center()) * Vec3(1, 0, 1);
    model.SetLocalPosition(-offset);
    spot.SetLocalPosition(AngleAxis(90, kUp) * offset);
  }
  return weed.Add<Weed>({Animate(body, "Animators/Farm/weed"), pullLayer});
}

}  // namespace

Plant* AddPlant(Object& bed, const std::string& path) {
  // Checked before anything is created, so a missing model leaves no empty plant in the bed.
  if (!Resources::Load<Model>(path)) return nullptr;
  const auto build = [&path](Object& plant) {
    Object& body = plant.AddChild("body");
    Animator& stages = Animate(AddModel(body, path), "Animators/Farm/plant_stages");
    AddGlow(body);
    // Two animators on two objects: the stages drive the model, the motion drives the body around
    // it.
    plant.Add<Plant>({stages, Animate(body, "Animators/Farm/plant_motion")});
  };
  return bed.AddChild("plant", build).Get<Plant>();
}

WeedManager& AddWeeds(Object& bed) {
  return bed.Add<WeedManager>(
      {AddWeed(bed, "weedLeft", 0, 1), AddWeed(bed, "weedCenter", 1, 0), AddWeed(bed, "weedRight", 2, 2)});
}

}  // namespace plumopal
