/*
 * Builds the scene of the runner game, in which the pet keeps its place and the belt carries items
 * to it. AddRunner makes the pet with its collision sensor, and AddControls makes the jump and
 * punch buttons. BuildItem is handed to BeltItems as a callback that turns an item's object into a
 * model with a collider. BuildRunner gathers all of this in one RunnerMinigame::Setup, which has
 * to be filled before the game is added.
 */
#include "scenes/minigames/runner.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/ui/button_add_ons.h"
#include "minigames/runner/belt_items.h"
#include "minigames/runner/runner_minigame.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/window_frame.h"
#include "scenes/minigames/screens.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

// The pet stands at the origin and the belt brings things from +x. Obstacles come 15 units apart at the least and a
// jump covers 9, so every one can be cleared.
namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/shop";
constexpr float kPetScale = 1.9f;
// The three starting places share x 22 and differ in height alone: 0, 1.2 and 5.
constexpr Vec3 kOnTheBelt{22, 0, 0};
constexpr Vec3 kLow{22, 1.2f, 0};
constexpr Vec3 kHigh{22, 5, 0};

// Set 0 starts at the height of the belt, set 1 high up and set 2 low. "Coin" is in both of the
// last two, so the name alone does not tell where an item starts.
std::vector<BeltItems::ItemSet> ItemSets() {
  return {{0, {{"Flakes", kOnTheBelt, 0.45f}, {"Cans", kOnTheBelt, 0.45f}, {"Cola", kOnTheBelt, 0.45f}}},
          {1, {{"Coin", kHigh, 0.4f}, {"Glove", kHigh, 0.15f}, {"Heart", kHigh, 0.1f}}},
          {2, {{"Coin", kLow, 0.3f}}}};
}

// The model decides what kind of item this becomes. One with nodes called "piece" gets a box, a
// shadow and a CansCompositor; one without them is a pickup with a sphere and an animation.
void BuildItem(Object& item) {
  // The name of the object picks the model: an item called "Coin" loads "Runner/Coin".
  Object& model = AddModel(item, "Runner/" + item.Name());
  model.SetLocalRotation(FromEuler({0, 180, 0}));
  std::vector<Ref<RigidBody>> pieces;
  for (Object* piece : model.FindAll("piece")) {
    // Kinematic, so that the pieces hold together instead of falling apart as soon as they exist.
    pieces.emplace_back(piece->Add<RigidBody>({.isKinematic = true}));
  }
  if (pieces.empty()) {
    item.Add<SphereCollider>({.radius = 0.8f});
    Animate(model, "Animators/Runner/pickup");
  } else {
    // A little smaller than it looks, to be kind.
    item.Add<BoxCollider>({.center = {0, 0.75f, 0}, .size = {1, 1.5f, 1}});
    item.Add<CansCompositor>(pieces, item.Add<BlobShadow>({.size = {2, 1.5f}}));
  }
}

/// Shows its glove while the pet's animator says so.
class GloveOnPaw final : public Component {
 public:
  GloveOnPaw(Animator& character, Object& glove) : _character(character), _glove(glove) {}

 private:
  // Asks the animator every frame instead of waiting for an event, so the glove cannot miss a
  // change. The component sits on the pet, not on the glove that it switches off.
  void OnFrame() override { _glove->SetActive(_character->GetBool(AnimatorKeys::glovesId)); }

  Ref<Animator> _character;
  Ref<Object> _glove;
};

struct Runner {
  Animator& animator;
  RigidBody& sensor;
  ParticleSystem& crash;
};

// AddPetModel brings neither an animator nor sounds, so both are connected here. It has also
// switched off the model's own colliders; those of the sensor are added afterwards and stay on.
Runner AddRunner(Object& scene) {
  Object& plumo = AddPetModel(scene);
  plumo.SetLocalScale(Vec3(kPetScale));
  plumo.SetLocalRotation(FromEuler({0, 122, 0}));
  plumo.Add<BlobShadow>({.caster = plumo.Find("Plumo"), .size = {1.2f, 1.1f}});
  Animator& animator = Animate(plumo, "Animators/Runner/character");
  animator.Events().Subscribe(animator, PlayPetBeat);
  // Two components end up on the same pet, one for each hand. Both read the same flag, so the
  // gloves appear and vanish together.
  for (const char* socket : {"socket_hand_l", "socket_hand_r"}) {
    Object& glove = AddModel(plumo.Find(socket), "Runner/Glove");
    glove.SetLocalScale(Vec3(0.36f));
    plumo.Add<GloveOnPaw>(animator, glove);
  }

  // Hangs from the "Plumo" node inside the model, so it goes wherever the clips take that node.
  Object& sensor = plumo.Find("Plumo").AddChild("characterCollisionChecker");
  // Undoes the pet's turn of 122 degrees, so that the offsets below run along the axes of the
  // scene. Without it, `reach` would not point along +x, where the items come from.
  sensor.SetRotation({});
  sensor.Add<CapsuleCollider>({.center = {0, 0.75f, 0}, .radius = 0.35f, .height = 1.4f, .isTrigger = true});
  Object& reach = sensor.AddChild("reach");
  // Spans x from 0.2 to 1.4 in the sensor's own units, ahead of the pet. These units are scaled by
  // kPetScale, as the sensor is inside the scaled model.
  reach.Add<BoxCollider>({.center = {0.8f, 0.5f, 0}, .size = {1.2f, 0.6f, 0.6f}, .isTrigger = true});
  // Starts switched off, so the box detects nothing until it is activated.
  reach.SetActive(false);

  Object& crash = sensor.AddChild("crashParticle");
  crash.SetLocalPosition({0.4f, 0.5f, -0.5f});
  return {animator, sensor.Add<RigidBody>({.isKinematic = true}),
          crash.Add<ParticleSystem>({.texture = "Particles/star",
                                     .playsOnEnable = false,
                                     .burst = 12,
                                     .life = {0.35f, 0.6f},
                                     .speed = {2, 3.5f},
                                     .spin = {-300, 300},
                                     .size = {0.2f, 0.4f},
                                     .colors = {Palette::kButter, Palette::kCream}})};
}

/// A press anywhere jumps; the knob only shows that there is something to press.
void AddControls(Object& scene, RunnerMinigame::Setup& setup) {
  Canvas& controls = AddCanvas(scene, "controlsUi");
  Element& anywhere = AddPanel(controls, "jumpButton");
  Image& knob = AddImage(anywhere, "knob", At(Anchor::BottomRight, {-24, 18}, {136, 136}), Icon("Ui/round_lime"));
  AddImage(knob, "arrow", Stretch(22), Icon("Ui/back")).Owner().SetLocalRotation(FromEuler({0, 0, -90}));
  Element& hand = AddTappingHand(knob);
  hand.Owner().SetLocalRotation(FromEuler({0, 0, -100}));
  // Hidden at first; the tutorial's animator is placed on the knob, which is the hand's parent.
  hand.Owner().SetActive(false);

  Button& punch = AddButton(controls, "punchButton", At(Anchor::BottomLeft, {24, 18}, {136, 136}));
  // The negative margin lets the ring stand out 18 units on each side, 172 units across around a
  // button of 136. It is added before the knob, which covers its middle.
  setup.punchButtonTimebar =
      AddImage(punch, "punchButtonTimebar", Stretch(-18),
               {.sprite = "Ui/tap_ring", .color = Palette::kButter, .fillMethod = FillMethod::Clockwise});
  AddImage(AddImage(punch, "knob", Stretch(), Icon("Ui/round_sky")), "icon", Stretch(24), Icon("Minigames/glove"));

  setup.controlsUi = controls;
  setup.jumpButton = anywhere.Owner().Add<ButtonEvents>();
  setup.punchButton = punch;
  setup.tutorialAnimator = Animate(knob.Owner(), "Animators/Runner/tutorial");
}

void BuildRunner(Object& scene) {
  Object& shop = AddModel(scene, kModel);
  shop.SetLocalRotation(FromEuler({0, 180, 0}));  // So that +x is to the right on the screen.
  AddStillCamera(shop);
  const Runner runner = AddRunner(scene);
  Object& items = scene.AddChild("objectsRootTransform");
  items.SetLayer(LayerMask::Named("Items"));

  const MinigameScreens screens = AddMinigameScreens(scene);
  // The icons are looked up by the names that AddDisplay gives its readouts. Renaming "coinValue"
  // or "healthValue" there breaks the two lookups below.
  Object& display = screens.miniGameUi->Owner();
  RunnerMinigame::Setup setup{
      .screens = screens,
      .character = runner.animator,
      .characterCollisionChecker = runner.sensor,
      .belt = Animate(shop.Find("belt"), "Animators/Runner/belt"),
      .items = items.Add<BeltItems>({ItemSets(), BuildItem}),
      .crashParticle = runner.crash,
      .coinsIconAnchor = display.Find("coinValue").Find("icon"),
      .heartsIconAnchor = display.Find("healthValue").Find("icon"),
  };
  // Fills the fields for the controls that the initializer above left out, so it must run before
  // the setup is passed on.
  AddControls(scene, setup);
  scene.AddChild("RunnerMinigame").Add<RunnerMinigame>(setup);
}

}  // namespace

SceneDefinition RunnerScene() { return DefineRoom(SceneName::RUNNER, kModel, BuildRunner); }

}  // namespace plumopal
