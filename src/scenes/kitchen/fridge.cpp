/*
 * Equips the fridge node of a room model with an animated door, a camera move and a world canvas
 * full of shelves. Positions and the inner height come from the model, in metres, and are turned
 * into canvas units here. No shelf is built up front: the controller receives a function that
 * fills one shelf object with a model and two food cells. The shelves share one material, which
 * knows the top and bottom of the opening.
 */
#include "scenes/kitchen/fridge.h"

#include "engine/model/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "core/constants/animator_keys.h"
#include "pet/rooms/kitchen/camera_fridge_director.h"
#include "pet/rooms/kitchen/fridge_controller.h"
#include "pet/rooms/kitchen/fridge_segment_controller.h"
#include "pet/state_hooks.h"
#include "scenes/kit/buttons.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

/// In metres: about a pixel of a 1280x720 screen, from in front of the fridge.
constexpr float kUnit = 0.002f;
// In canvas units: 550 x 0.002 makes 1.1 metres.
constexpr float kOpeningWidth = 550;
/// In metres: keeps the shelves' rails behind the price tags.
constexpr float kShelfSetBack = 0.01f;
constexpr Vec2 kPictureSize{160, 160};

/// `foot` is where the food stands, from the middle of the shelf.
FridgeFoodItem& AddCell(Object& shelf, std::string name, Vec2 foot) {
  // The cell's middle is 50 units above the foot, so its top is at 155 and its bottom at -55. The
  // picture starts 6 above that top and is 160 high, so it ends 1 unit above the foot and the food
  // seems to stand on the shelf. The tag, 66 high at the bottom, spans -55 to 11, across the
  // shelf's front edge.
  Element& cell = AddPanel(shelf, std::move(name), At(Anchor::Center, foot + Vec2(0, 50), {230, 210}));
  cell.Owner().SetActive(false);
  Button& picture = WithSound(AddButton(cell, "imageButton", Stretch()));
  Image& image = AddImage(picture, "image", At(Anchor::Top, {0, 6}, kPictureSize), Icon({}));

  Button& tag = WithSound(AddButton(cell, "button", At(Anchor::Bottom, {}, {150, 66})));
  Image& face = AddImage(tag, "face", Sized({}), Icon("Kitchen/price_tag"));
  Image& icon = AddImage(face, "icon", At(Anchor::Left, {-4, 1}, {58, 58}), Icon({}));
  Text::Setup price = BodyText({}, 34);
  price.bold = true;
  Text& label = AddText(face, "label", Stretch({50, 16, 4, 6}), price);

  Image& free = AddImage(picture, "free", At(Anchor::Bottom, {}, {68, 68}), Icon("Ui/round_lime"));
  Text& count = AddText(free, "count", Stretch({10, 10, 8, 10}), TitleText({}, 34));

  Image& lock = AddImage(picture, "lock", At(Anchor::Right, {10, 6}, {92, 92}), Icon("Kitchen/level_lock"));
  Text& level = AddText(lock, "level", Stretch({16, 16, 38, 6}), TitleText({}, 32));
  return cell.Owner().Add<FridgeFoodItem>({.image = image,
                                           .imageButton = picture,
                                           .button = tag,
                                           .icon = icon,
                                           .label = label,
                                           .free = free.Owner(),
                                           .count = count,
                                           .lock = lock.Owner(),
                                           .level = level});
}

void BuildShelf(Object& shelf, const std::shared_ptr<const Material>& material) {
  Object& model = AddModel(shelf, "Props/fridge_shelf");
  // Undoes the half turn of the canvas, so that the model faces the way it was built.
  model.SetLocalRotation(AngleAxis(180, kUp));
  // The model is in metres and its parent in canvas units, so it grows by 1 / 0.002 = 500. The
  // set-back below is converted likewise: 0.01 metres are 5 units.
  model.SetLocalScale(Vec3(1 / kUnit));
  model.SetLocalPosition(kForward * kShelfSetBack / kUnit);
  auto* renderer = model.GetInChildren<MeshRenderer>();  // A damaged model has none.
  if (renderer) renderer->SetMaterial(material);
  // The shelf's height follows its mesh: 0.5 metres would make 250 units. Without a renderer it is
  // 0.
  shelf.Add<Element>(Sized({kOpeningWidth, renderer ? renderer->GetMesh()->bounds.Size().y / kUnit : 0}));

  const auto addCell = [&](const char* name) -> FridgeFoodItem& {
    // The anchor's position is right only after the model has been turned, scaled and moved, so
    // the cells have to come after those steps.
    Object& anchor = model.Find(name);
    anchor.SetActive(false);  // The cell is the one to answer to the name.
    return AddCell(shelf, name, shelf.ToLocal(anchor.Position()));
  };
  FridgeFoodItem& first = addCell("rightItem");
  shelf.Add<FridgeSegmentController>({.leftItem = addCell("leftItem"), .rightItem = first});
}

/// Keeps the shelves inside the cabinet, however far they are scrolled.
std::shared_ptr<const Material> ShelfMaterial(float middle, float height) {
  constexpr float kBehindTheFrame = 0.02f;
  const auto material = std::make_shared<Material>(Material::Setup{.shader = "fridge_shelf"});
  // The limits are heights in the scene, with 2 centimetres to spare at each end. A middle of 1
  // and a height of 1.2 give a top of 1.62 and a bottom of 0.38.
  material->SetFloat("top", middle + height / 2 + kBehindTheFrame);
  material->SetFloat("bottom", middle - height / 2 - kBehindTheFrame);
  return material;
}

}  // namespace

FridgeController& AddFridge(Object& room, Camera& camera) {
  Animator& door = AnimateProp(room.Find("fridgeDoor"), "fridge_door");
  door.AddHook<BoolBehaviour>("still", AnimatorKeys::isAnimatedId, false);

  // The camera hook and the controller get this same point, so both agree on where the camera ends
  // up.
  const Vec3 viewpoint = room.Find("fridgeCameraAnchor").Position();
  Animator& dolly = AnimateProp(camera.Owner(), "kitchen_camera");
  dolly.AddHook<CameraFridgeDirector>("fridge", viewpoint, "Approach");

  Object& anchor = room.Find("fridgeShelves");
  const float height = NodeNumber(anchor, "innerHeight");
  // An inner height of 1.2 metres makes an opening 600 units high.
  Canvas& canvas = AddWorldCanvas(anchor, "canvas", {.size = {kOpeningWidth, height / kUnit}, .unit = kUnit});
  canvas.Owner().SetRotation(AngleAxis(180, kUp));
  Element& opening = AddPanel(canvas, "shelves");
  // Cuts off the cells at the opening's edges; the shelf models have their own limits in
  // ShelfMaterial.
  opening.SetClips(true);
  // The lambda keeps the material itself, made once here, so it lives on after this call for
  // shelves that are built later.
  return opening.Owner().Add<FridgeController>({
      .doorAnimator = door,
      .cameraAnimator = dolly,
      .viewpoint = viewpoint,
      .segmentPref = [look = ShelfMaterial(anchor.Position().y, height)](Object& shelf) { BuildShelf(shelf, look); },
      .tr = AddPanel(opening, "tr").Owner(),
  });
}

}  // namespace plumopal
