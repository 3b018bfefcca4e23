/*
 * Builds the scene of the egg catching game: a meadow seen by a still camera, the pet with its
 * basket, and four corners that each pair a catapult with a button. BuildEggs makes these parts
 * first and then adds EggsMinigame, whose setup takes references to them. LetCatcherReact comes
 * last, because it subscribes to events of the finished game and its catapults. From then on, the
 * pet's hops, catches and misses are driven by those events alone.
 */
#include "scenes/minigames/eggs.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "minigames/eggs/eggs_minigame.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"
#include "scenes/minigames/screens.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

// The same name goes to the preload list in EggsScene and to AddModel in BuildEggs, so the model
// that is built is the one that was preloaded.
constexpr char kModel[] = "Rooms/meadow";
/// In front of the pet's tummy, and clear of the thickest shirt.
constexpr Vec3 kBasket{0, 0.42f, 0.62f};

// `anchor` does two jobs: it names a node in the meadow, and it is the suffix of that corner's
// "catapult" and "ants" nodes. A change here has to be matched in the model.
struct CornerLayout {
  const char* anchor;
  const char* button;
  /// The quarter of the screen that is its button, and the point of that where the button shows.
  Rect quarter;
  Anchor knob;
  // Degrees about z for the "Ui/back" picture. Neighbouring corners differ by a quarter turn, so
  // one picture serves all four.
  float arrowAngle;
};

/// In the order of `EggsMinigame::EPosition`.
const std::array<CornerLayout, 4> kCorners{{
    {"TopLeft", "topLeftButton", {{0, 0.5f}, {0.5f, 1}}, Anchor::Left, -45},
    {"TopRight", "topRightButton", {{0.5f, 0.5f}, {1, 1}}, Anchor::Right, -135},
    {"BottomLeft", "bottomLeftButton", {{0, 0}, {0.5f, 0.5f}}, Anchor::BottomLeft, 45},
    {"BottomRight", "bottomRightButton", {{0.5f, 0}, {1, 0.5f}}, Anchor::BottomRight, 135},
}};

// Holds references into the scene, so a copy is cheap and still points at the same pet.
struct Catcher {
  Object& animal;
  Animator& animator;
  ParticleSystem& sparkles;
};

// The root `animal` is what the game is given, and the pet's model hangs below it with an animator
// of its own. Clips can therefore move the model without changing the root's position.
Catcher AddCatcher(Object& scene) {
  Object& animal = scene.AddChild("animal");
  animal.SetLocalScale(Vec3(1.15f));
  animal.Add<RigidBody>({.isKinematic = true});
  Object& mouth = animal.AddChild("basketMouth");
  // The mouth sits 0.1 above kBasket, at y 0.52, and the basket's picture 0.1 below it, at y 0.32.
  // Both derive from kBasket, so changing that constant shifts them together.
  mouth.SetLocalPosition(kBasket + Vec3(0, 0.1f, 0));
  mouth.Add<SphereCollider>({.radius = 0.3f});

  Object& plumo = AddPetModel(animal);
  plumo.Add<BlobShadow>({.size = {1.25f, 1}});
  // A child of the pet's model, so it follows that node when a clip moves it. The mouth with its
  // collider hangs from `animal` instead and does not.
  Object& basket = AddModel(plumo, "Eggs/basket");
  basket.SetLocalPosition(kBasket - Vec3(0, 0.1f, 0));
  basket.SetLocalScale(Vec3(0.8f));
  // Stays quiet when the scene opens; the handler of OnEggCaught plays one burst for each catch.
  ParticleSystem& sparkles = mouth.Add<ParticleSystem>({.texture = "Particles/star",
                                                        .playsOnEnable = false,
                                                        .burst = 10,
                                                        .spread = 70,
                                                        .life = {0.5f, 0.8f},
                                                        .speed = {2.5f, 4},
                                                        .gravity = 6,
                                                        .spin = {-200, 200},
                                                        .size = {0.2f, 0.36f},
                                                        .colors = {Palette::kButter, Palette::kCream}});
  return {animal, Animate(plumo, "Animators/Eggs/catcher"), sparkles};
}

// For the corner "TopLeft" this looks up "catapultTopLeft" and each node called "antsTopLeft". The
// number of ants is up to the meadow; with none, the list is simply empty.
Catapult& AddCatapult(Object& meadow, const std::string& corner) {
  Object& model = AddModel(meadow.Find("catapult" + corner), "Eggs/catapult");
  // Both egg nodes are already in the catapult's model and only get a shadow and a trigger here.
  // The shadow's floor is the catapult's own height, since the catapults need not stand at height
  // 0.
  const auto egg = [&model](EEggType type, const char* name) {
    Object& node = model.Find(name);
    node.Add<BlobShadow>({.size = Vec2(0.5f), .fadeHeight = 6, .floorHeight = model.Position().y});
    return Catapult::Egg{type, node.Add<SphereCollider>({.radius = 0.2f, .isTrigger = true})};
  };
  std::vector<Ref<Animator>> ants;
  for (Object* place : meadow.FindAll("ants" + corner)) {
    Object& ant = AddModel(*place, "Eggs/ant");
    ant.Add<BlobShadow>({.size = Vec2(0.5f)});
    ants.emplace_back(Animate(ant, "Animators/Eggs/ant"));
  }
  return model.Add<Catapult>({
      .animator = Animate(model, "Animators/Eggs/catapult"),
      .audioSource = SoundManager::AddEffectSource(model),
      .eggs = {egg(EEggType::CHICKEN, "chickenEgg"), egg(EEggType::GOLDEN, "goldenEgg")},
      .ants = ants,
  });
}

EggsMinigame::Corner AddCorner(Object& meadow, Canvas& controls, const CornerLayout& layout) {
  Button& button =
      AddPanel(controls, layout.button, {.anchors = layout.quarter}).Owner().Add<Button>({.squashes = false});
  // Shifts the knob from its edge towards the middle of the quarter. A fraction of 0 gives (0.5 -
  // 0) * 28 = 14 units, a fraction of 1 gives -14, and a centred axis gives 0.
  const Vec2 inwards = (0.5f - FractionOf(layout.knob)) * 28.0f;
  // Only a picture: the button is the panel that fills the quarter, so a press beside the knob
  // counts too.
  Image& knob = AddImage(button, "knob", At(layout.knob, inwards, {104, 104}), Icon("Ui/round_plum"));
  AddImage(knob, "arrow", Stretch(16), Icon("Ui/back")).Owner().SetLocalRotation(FromEuler({0, 0, layout.arrowAngle}));
  return {meadow.Find(layout.anchor), AddCatapult(meadow, layout.anchor), button,
          Animate(button.Owner(), "Animators/Eggs/corner_button")};
}

// The handlers capture `catcher` by value. A capture by reference would dangle, because the struct
// is a local of BuildEggs, which has returned long before the first egg flies.
void LetCatcherReact(const Catcher& catcher, EggsMinigame& game, const std::array<EggsMinigame::Corner, 4>& corners) {
  game.OnMoved.Subscribe(game, [catcher] {
    catcher.animator.SetTrigger("Hop");
    SoundManager::PlaySfxSecondary("Sounds/Eggs/hop");
  });
  for (const EggsMinigame::Corner& corner : corners) {
    corner.Catapult->OnEggBroken.Subscribe(game, [catcher] { catcher.animator.SetTrigger("Miss"); });
    // Each caught egg triggers the clip and the sparkles, and a golden one adds the coin sound.
    corner.Catapult->OnEggCaught.Subscribe(game, [catcher](EEggType type) {
      catcher.animator.SetTrigger("Catch");
      catcher.sparkles.Play();
      if (type == EEggType::GOLDEN) SoundManager::PlaySfx("Sounds/Ui/coin");
    });
  }
}

void BuildEggs(Object& scene) {
  Object& meadow = AddModel(scene, kModel);
  AddStillCamera(meadow);
  const Catcher catcher = AddCatcher(scene);
  Canvas& controls = AddCanvas(scene, "controls");
  std::array<EggsMinigame::Corner, 4> corners;
  // Corner i comes from row i of kCorners, so index 0 is TopLeft and index 3 is BottomRight. The
  // game gets no other hint of which corner is which.
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = AddCorner(meadow, controls, kCorners[i]);

  Object& finger = scene.AddChild("tutorialFinger");
  AddPointingHand(finger);

  const MinigameScreens screens = AddMinigameScreens(scene, {.healthType = MiniGameUi::EHealthType::EGGS});
  EggsMinigame& game = scene.AddChild("EggsMinigame")
                           .Add<EggsMinigame>({
                               .screens = screens,
                               .corners = corners,
                               .animal = catcher.animal,
                               .tutorialFinger = finger,
                               .startEggThrowDelay = 1.6f,
                           });
  LetCatcherReact(catcher, game, corners);
}

}  // namespace

SceneDefinition EggsScene() { return DefineRoom(SceneName::EGGS, kModel, BuildEggs); }

}  // namespace plumopal
