/*
 * Makes what floats over a garden bed: the add button, the lock with its level, the timer and the
 * sign of a ripe crop. All beds share the canvas from AddButtonCanvas, which must exist first, and
 * each call of AddBedParts adds one more overlay to it. AddOverlay collects the pieces in a
 * GardenBedUiButtons::Setup, which AddLock and AddTimer help to fill, and creates the component
 * last, when the setup is complete.
 */
#include "engine/animation/animator.h"
#include "core/ui/timer_arrow.h"
#include "farm/beds/button_canvas_script.h"
#include "farm/beds/garden_bed_ui_buttons.h"
#include "scenes/farm/beds.h"
#include "scenes/farm/plants.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// Behind the tutorial's hands.
constexpr int kSortOrder = SortOrder::kHints - 1;
// In canvas units from the soil.
constexpr Vec2 kOnSoil{0, 44};
// High enough to clear the add button: that one reaches from -2 to 90, the timer from 104 to 180.
constexpr Vec2 kOverSprout{0, 142};
constexpr Vec2 kOverCrop{0, 196};

Object& AddIcon(UiParent parent, std::string name, const std::string& picture, float size) {
  return AddImage(parent, std::move(name), Sized(Vec2(size)), Icon("Ui/Farm/" + picture)).Owner();
}

void AddLock(Element& overlay, GardenBedUiButtons::Setup& view) {
  Image& lock = AddImage(overlay, "lockIcon", At(Anchor::Center, kOnSoil, {76, 76}), Icon("Ui/lock"));
  // The level is a child of the lock and its text a child of the level, so hiding the lock hides
  // all three.
  Image& level = AddImage(lock, "level", At(Anchor::BottomRight, {30, -16}, {60, 60}), Icon("Ui/lvlup"));
  view.lockIcon = lock.Owner();
  view.lockText = AddText(level, "lockText", Stretch({0, 0, 6, 0}), TitleText("", 24));
}

void AddTimer(Element& overlay, GardenBedUiButtons::Setup& view) {
  Element& timer = AddPanel(overlay, "timeInfoObject", At(Anchor::Center, kOverSprout, {76, 76}));
  view.timeInfoObject = timer.Owner();
  AddIcon(timer, "blueBack", "timer_blue", 76);
  // Lies exactly over the blue back, which is always there; showing or hiding this one is enough
  // to change the colour, so the view needs no reference to the other.
  view.redBack = AddIcon(timer, "redBack", "timer_red", 76);
  Image& ring =
      AddImage(timer, "roundTimer", Stretch(), {.sprite = "Ui/Farm/timer_ring", .fillMethod = FillMethod::Clockwise});
  // Added after the ring, and the two wants after the arrow, so that each lies over what came
  // before.
  view.timerArrow = AddIcon(timer, "timerArrow", "timer_arrow", 76);
  view.waterImg = AddIcon(timer, "waterImg", "water", 52);
  view.leafImg = AddIcon(timer, "leafImg", "weed", 52);
  view.timer = timer.Owner().Add<TimerArrow>({ring, view.timerArrow});
  // The timer only informs, so presses go through it to what is behind.
  timer.SetPassThrough(true);
  for (const Ref<Object>& want : {view.waterImg, view.leafImg}) AnimateUi(*want, "bob");
}

GardenBedUiButtons& AddOverlay(Object& anchor, ButtonCanvasScript& canvas) {
  // The panel is a mere point: the pieces are placed by offsets from its centre, so its size does
  // not matter.
  Element& overlay = AddPanel(canvas, "buttons", Sized({1, 1}));
  Button& add = AddRoundButton(overlay, "addButton", At(Anchor::Center, kOnSoil, {92, 92}), Hue::Lime, "Ui/plus");
  GardenBedUiButtons::Setup view{.bed = anchor, .addButton = add, .addAnimator = AnimateUi(add, "bed_button")};
  AddLock(overlay, view);
  AddTimer(overlay, view);
  view.growUpImg =
      AddImage(overlay, "growUpImg", At(Anchor::Center, kOverCrop, {72, 72}), Icon("Ui/Farm/ripe")).Owner();
  AnimateUi(*view.growUpImg, "bob");
  return overlay.Owner().Add<GardenBedUiButtons>(view);
}

}  // namespace

ButtonCanvasScript& AddButtonCanvas(Object& scene) {
  return AddCanvas(scene, "buttonCanvas", kSortOrder).Owner().Add<ButtonCanvasScript>();
}

GardenBed::Setup AddBedParts(Object& anchor, ButtonCanvasScript& canvas) {
  // AddPlant is handed over as a function and not called here; the overlay, however, is made at
  // once.
  return {AddOverlay(anchor, canvas), AddPlant};
}

}  // namespace plumopal
