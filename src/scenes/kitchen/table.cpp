/*
 * Builds the things the player feeds the pet with: plates on world canvases, a hand that shows the
 * gesture, and a tray of previews on the screen. AddPlate has to run first, since the hot spot and
 * the tray work on the controllers it returns. Some parts find each other by element name, so a
 * name changed in one function can break another.
 */
#include "scenes/kitchen/table.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "core/ui/input_controller.h"
#include "pet/rooms/kitchen/food_item.h"
#include "pet/rooms/kitchen/plate_controller.h"
#include "pet/rooms/kitchen/plate_preview.h"
#include "scenes/kit/buttons.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

/// In metres: about a pixel of a 1280x720 screen, at the table's distance.
constexpr float kTableUnit = 0.003f;
// On the table this makes 128 x 0.003 = 0.384 metres.
constexpr Vec2 kFoodSize{128, 128};
constexpr Vec2 kAddButtonSize{92, 92};

/// Faces the camera, and shows in front of the table and the pet.
Canvas& AddTableCanvas(Object& anchor, int sortOrder = 0) {
  // Without a depth test the distance no longer decides what covers what, so overlapping table
  // canvases rely on their sort order.
  Canvas& canvas =
      AddWorldCanvas(anchor, "canvas", {.unit = kTableUnit, .sortOrder = sortOrder, .isDepthTested = false});
  canvas.Owner().SetRotation(AngleAxis(180, kUp));
  return canvas;
}

// The dish is added first and so lies behind the food, whose middle is 6 units above the middle of
// the preview.
void AddPreview(UiParent column, PlateController& plate) {
  Element& place = AddPanel(column, "preview", Sized({128, 112}));
  AddImage(place, "dish", At(Anchor::Bottom), Icon("Kitchen/plate"));
  Element& middle = AddPanel(place, "middle", At(Anchor::Center, {0, 6}, {1, 1}));
  Image& food = AddImage(middle, "food", Sized({100, 100}), Icon({}));
  place.Owner().Add<PlatePreview>({.plate = plate, .food = food});
}

}  // namespace

PlateController& AddPlate(Object& anchor, Collider* mouth) {
  Canvas& canvas = AddTableCanvas(anchor);
  // The offset belongs to this outer panel, which leaves the button inside free to be moved by its
  // own animator.
  Element& hover = AddPanel(canvas, "hover", At(Anchor::Center, {0, 34}, kAddButtonSize));
  Button& add = WithSound(AddButton(hover, "addBtn", Sized(kAddButtonSize), {.sprite = "Kitchen/add"}));
  add.Owner().SetTag("btn");

  // Comes after the button, so that food is drawn over it. Here too the cell holds the place while
  // the animator works on the image within.
  Element& cell = AddPanel(canvas, "foodItem", At(Anchor::Center, {0, 42}, kFoodSize));
  Image& image = AddImage(cell, "image", Sized(kFoodSize), Icon({}));
  FoodItem& food = cell.Owner().Add<FoodItem>({
      .btn = add,
      .btnAnimator = AnimateProp(add.Owner(), "add_button"),
      .image = image,
      .animator = AnimateProp(image.Owner(), "food"),
      .mouth = mouth,
  });
  return anchor.Add<PlateController>({.addBtn = add, .foodItem = food});
}

void PointToPlates(InputController& hotSpot, const std::vector<Ref<PlateController>>& plates) {
  for (const Ref<PlateController>& plate : plates) {
    // Relies on AddPlate, which puts the button "addBtn" with its animator below the plate's
    // anchor.
    Animator& button = *plate->Owner().Find("addBtn").Get<Animator>();
    hotSpot.OnClick.Subscribe(button, [&button] {
      // A button whose animator isn't running is left alone.
      if (button.IsRunning()) button.Play("beckon");
    });
  }
}

Animator& AddFeedingHand(Object& anchor) {
  constexpr int kOverTheFood = 2;
  // Belongs to the picture Ui/hand, like the constant of the same name in the kit's pointing hand.
  // A new picture needs both changed.
  constexpr Vec2 kFingertip{0.27f, 0.86f};
  Element& hand = AddPanel(AddTableCanvas(anchor, kOverTheFood), "hand");
  AddImage(hand, "ring", Sized({100, 100}), Icon("Ui/tap_ring"));
  AddImage(hand, "mitten", {.align = kFingertip, .pivot = kFingertip, .size = {130, 130}}, Icon("Ui/hand"));
  return AnimateProp(hand.Owner(), "feeding_hand");
}

Animator& AddFridgeTray(Object& room, const std::vector<Ref<PlateController>>& plates) {
  // Sort order 5 keeps the tray behind windows, which are at 20.
  Canvas& canvas = AddCanvas(room, "trayCanvas", SortOrder::kHints);
  Element& tray = AddPanel(canvas, "tray", Along(Anchor::Right, 190));
  Image& card = AddImage(tray, "card", At(Anchor::Center, {0, 20}, {164, 400}), CardLook());
  // Three previews need 3 x 112 + 2 x 8 = 352 of the card's 400 units; a fourth would need 472.
  LayoutGroup& column = AddColumn(card, "column", Stretch(), {.spacing = 8});
  for (const Ref<PlateController>& plate : plates) AddPreview(column, *plate);
  // It needs no listener: any press beside the fridge shuts it.
  AddRoundButton(tray, "backBtn", At(Anchor::Center, {0, -250}, {104, 104}), Hue::Lime, "Ui/check");
  return AnimateProp(canvas.Owner(), "fridge_tray");
}

}  // namespace plumopal
