#include "scenes/kit/portrait.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"
#include "scenes/pet.h"

namespace plumopal {
namespace {

/// About twice what a portrait covers on the screen, which smooths its edges.
constexpr int kSide = 640;

/// Keeps a second Plumo in front of a camera far from the room, for as long as the image on its object shows.
class Portrait final : public Component {
 public:
  explicit Portrait(std::string performance) : _performance(std::move(performance)) {}

 private:
  void OnEnable() override {
    _studio = World::Current().Persistent().AddChild("portraitStudio", [this](Object& studio) { Furnish(studio); });
  }

  void OnDisable() override {
    _studio->Destroy();
    Owner().Get<Image>()->SetTexture(nullptr);
  }

  void Furnish(Object& studio) {
    Animate(AddPetModel(studio), "Animators/portrait").Play(_performance);
    // Only now: render textures are painted oldest first, and the mask of the pet's outfit has to be ready before
    // the picture that shows its fur.
    auto picture = std::make_shared<RenderTexture>(kSide, kSide);
    Owner().Get<Image>()->SetTexture(picture);
    studio.SetLocalPosition({0, -500, 0});
    studio.SetLayer(LayerMask::Named("Portrait " + _performance));
    Object& camera = studio.AddChild("camera");
    camera.SetLocalPosition({0.12f, 1.4f, 5.3f});
    camera.SetLocalRotation(FromEuler({4, 180, 0}));
    camera.Add<Camera>(
        {.fieldOfView = 26, .layers = studio.Layer(), .background = kTransparent, .target = std::move(picture)});
  }

  std::string _performance;
  Ref<Object> _studio;
};

}  // namespace

Image& AddPortrait(UiParent parent, const Placement& placement, std::string performance) {
  Image& image = AddImage(parent, "portrait", placement, {.blocksPointer = false});
  image.Owner().Add<Portrait>(std::move(performance));
  return image;
}

}  // namespace plumopal
