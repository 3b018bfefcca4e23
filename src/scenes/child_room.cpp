/*
 * Builds the toy room from one model and finds in it, by name, the spots for the pet and for every
 * kind of toy. A spot that has a "pendant" child gets a toy on a jointed chain, and the others get
 * one that stands. AddToys returns the spots by kind, and BuildChildRoom hands them to the
 * ChildRoomController with the help window, its button and the toggle. ChildRoomScene adds the
 * toys' models to the room's preloads, since building the room puts all of them in place at once.
 */
#include "scenes/child_room.h"

#include "engine/model/add_model.h"
#include "engine/model/model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/resources.h"
#include "core/constants/scene_name.h"
#include "core/ui/input_controller.h"
#include "core/ui/localized_text.h"
#include "core/ui/window.h"
#include "pet/rooms/child_room/chain_generator.h"
#include "pet/rooms/child_room/child_room_controller.h"
#include "pet/rooms/living_room/decorations.h"
#include "scenes/kit/window_frame.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

constexpr char kModel[] = "Rooms/childs_room";
/// The largest extent of every toy's model, in metres.
constexpr float kToySize = 0.4f;

// The builder and the preload list both take their paths from here, so the models loaded ahead are
// the ones the room asks for.
std::string ModelOf(EToyRewards kind) { return "Toys/" + std::string(NameOf(kind)); }

/// Stands on `parent`, `size` metres in its largest extent.
Object& AddToyModel(Object& parent, EToyRewards kind, float size) {
  Object& model = AddModel(parent, ModelOf(kind));
  // Relies on every model being made at kToySize: a spot of size 0.6 scales its toy by 0.6 / 0.4 =
  // 1.5.
  model.SetLocalScale(Vec3(size / kToySize));
  return model;
}

/// It hops when it is tapped.
void AddStandingToy(Object& place, EToyRewards kind) {
  // The size comes from the node in the room's model. At 0.6 the box is 0.51 wide, 0.6 high and
  // 0.3 deep, and its centre at 0.3 puts its underside level with the spot.
  const float size = NodeNumber(place, "size");
  Object& toy = place.AddChild("toy");
  AddToyModel(toy, kind, size);
  toy.Add<BoxCollider>({.center = {0, size / 2, 0}, .size = {size * 0.85f, size, size / 2}});
  AnimateProp(toy, "toy");
  toy.Add<MiscDecorationClick>(HotSpot(toy));
}

// Used for the chain's link and for the pendant alike, so that both parts swing, and the drag
// brings them to rest after a push.
RigidBody& MakeLink(Object& link) {
  RigidBody& body = link.Add<RigidBody>({.drag = 0.6f, .angularDrag = 0.8f});
  link.Add<Joint>();
  return body;
}

/// It swings on its chain when it is tapped.
void AddHangingToy(Object& hook, EToyRewards kind) {
  constexpr Vec3 kPush{1.1f, 0, 0};
  constexpr float kGrip = 0.9f;  // How far up the toy the chain ends.
  const float size = NodeNumber(hook, "size");
  Object& pendant = hook.Find("pendant");
  // A model's origin is at its foot, so it is lowered to hang. With size 0.5 it starts at -0.45,
  // and a toy as tall as its size reaches 0.05 above the pendant's origin, where it overlaps the
  // end of the chain.
  AddToyModel(pendant, kind, size).SetLocalPosition({0, -size * kGrip, 0});
  pendant.Add<BoxCollider>({.center = {0, -size / 2, 0}, .size = {size, size, size / 4}});
  MakeLink(hook.Find("chainLink"));
  RigidBody& body = MakeLink(pendant);
  pendant.Add<ChainGenerator>();
  // The push goes to the pendant's body alone and always along the same axis; the link follows
  // through the joints.
  HotSpot(pendant, "garland").OnClick.Subscribe(body, [&body, kPush] { body.AddImpulse(kPush); });
}

// A new member of EToyRewards needs a node in the room's model called "obj" and the member's name,
// as well as a model under "Toys/". The result has an entry for each kind.
std::map<EToyRewards, Ref<Object>> AddToys(Object& room) {
  std::map<EToyRewards, Ref<Object>> places;
  for (const auto& [kind, name] : MembersOf<EToyRewards>()) {
    Object& place = room.Find("obj" + std::string(name));
    // The room's model decides how a toy is shown: giving a spot a "pendant" or taking it away
    // changes that without touching the code. A hanging spot also needs a "chainLink".
    if (place.TryFind("pendant")) {
      AddHangingToy(place, kind);
    } else {
      AddStandingToy(place, kind);
    }
    places[kind] = place;
  }
  return places;
}

/// Says in pictures as well as words that tasks bring toys.
Window& AddHelpWindow(Object& scene) {
  Object& object = scene.AddChild("helpWindow");
  Image& panel = AddWindowFrame(object, {660, 440}).panel;
  AddText<MultiLangText>(AddRibbon(panel, 440), "text", Stretch(), {"childRoomTitle", TitleText("", 34)});
  AddImage(panel, "tasks", At(Anchor::Center, {-170, 45}, {150, 150}), Icon("Ui/Hud/tasks"));
  Image& arrow = AddImage(panel, "arrow", At(Anchor::Center, {-10, 45}, {80, 80}), Icon("Ui/back"));
  // The picture is the one for going back, so half a turn makes it point from the tasks on the
  // left to the toys on the right.
  arrow.Owner().SetLocalRotation(FromEuler({0, 0, 180}));
  Element& prize = AddPanel(panel, "prize", At(Anchor::Center, {160, 45}, {170, 170}));
  // Added before the toys so that they lie behind them; at 270 against the prize's 170 they show
  // all round.
  AddRays(prize, Sized({270, 270}));
  AnimateUi(AddImage(prize, "toys", Stretch(), Icon("Ui/Hud/toys")), "bob");
  AddText<MultiLangText>(panel, "text", At(Anchor::Bottom, {0, 56}, {540, 100}), {"childRoomHelp", BodyText("", 32)});

  Window& window = object.Add<Window>();
  AddCloseButton(panel).Clicked().Subscribe(window, [&window] { window.Close(); });
  return window;
}

/// Shows every toy or none, for testing: the toys' sign, ticked while they are all out.
Toggle& AddToyToggle(Canvas& canvas) {
  Toggle& toggle = AddToggle(canvas, "debugToggle", At(Anchor::BottomRight, {-26, 112}, {76, 76}),
                             {.background = {.sprite = "Ui/round_plum"}, .mark = Icon("Ui/check"), .markMargin = 16});
  // The sign is added after the toggle's own tick and would cover it, so it is moved to the front
  // of the children, which are drawn in order.
  AddImage(toggle, "sign", Stretch(14), Icon("Ui/Hud/toys")).Owner().SetSiblingIndex(0);
  return toggle;
}

void BuildChildRoom(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddTurningCamera(room);
  AddTalkBack(AddPet(room.Find("petAnchor")));
  AddMusic(room, "home");

  Canvas& canvas = AddCanvas(scene, "Canvas", SortOrder::kHints);
  Button& help = AddPillButton(canvas, "helpButton", At(Anchor::BottomRight, {-16, 18}, {96, kButtonHeight}), Hue::Sky);
  AddLabel(help, TitleText("?", 48));
  room.Add<ChildRoomController>({
      .debugToggle = AddToyToggle(canvas),
      .helpWindow = AddHelpWindow(scene),
      .helpButton = help,
      .toys = AddToys(room),
  });
}

}  // namespace

SceneDefinition ChildRoomScene() {
  SceneDefinition scene = DefineRoom(SceneName::CHILDROOM, kModel, BuildChildRoom);
  for (const auto& kind : MembersOf<EToyRewards>())
    scene.preloads.push_back(Resources::Preload<Model>(ModelOf(kind.value)));
  return scene;
}

}  // namespace plumopal
