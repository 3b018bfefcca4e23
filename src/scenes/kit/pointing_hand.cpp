/*
 * Builds hand hints from a ring and a mitten on a one-unit panel, which an Animators/Ui graph
 * moves. Two small components decide where and when a hint shows: one, on the hint itself, moves
 * it over a scene object in each frame, and the other, on the hint's parent, hides it at a press.
 */
#include "scenes/kit/pointing_hand.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// Keeps an element of an overlay over a place in the scene.
class ScenePin final : public Component {
 public:
  explicit ScenePin(Object& place) : _place(place) {}

 private:
  // Places the element at once, so that it doesn't wait at its old spot for the first frame
  // update.
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    // Without a main camera the element stays where it was.
    if (const Camera* camera = Camera::Main())
      Owner().SetPosition({Vec2(camera->WorldToScreen(_place->Position())), 0});
  }

  Ref<Object> _place;
};

/// On the parent of a hint, which the first press puts away.
class HideOnPress final : public Component {
 public:
  explicit HideOnPress(Object& hint) : _hint(hint) {}

 private:
  // Runs on the parent, because a hint that has been made inactive can't switch itself back on.
  void OnEnable() override { _hint->SetActive(true); }
  void OnFrame() override {
    if (Input::PointerPressed()) _hint->SetActive(false);
  }

  Ref<Object> _hint;
};

// In fractions of the picture. As the pivot it puts the fingertip, not the picture's middle, on
// the target; as the alignment it shifts the hand by less than a unit, since the parent is 1 by 1.
constexpr Vec2 kFingertip{0.27f, 0.86f};

Image& AddMitten(Element& hand) {
  return AddImage(hand, "mitten", {.align = kFingertip, .pivot = kFingertip, .size = {130, 130}}, Icon("Ui/hand"));
}

}  // namespace

Element& AddTappingHand(UiParent parent, std::string name) {
  Element& hand = AddPanel(parent, std::move(name), Sized({1, 1}));
  hand.SetPassThrough(true);
  AddImage(hand, "ring", Sized({100, 100}), Icon("Ui/tap_ring"));
  AddMitten(hand);
  AnimateUi(hand, "tapping_hand");
  return hand;
}

Element& AddSwipingHand(UiParent parent, std::string_view gesture) {
  Element& hand = AddPanel(parent, "swipeHint", Sized({1, 1}));
  hand.SetPassThrough(true);
  AddImage(hand, "ring", Sized({100, 100}), Icon("Ui/tap_ring"));
  AddMitten(hand);
  AnimateUi(hand, gesture);
  parent.object.Add<HideOnPress>(hand.Owner());
  return hand;
}

Object& AddPointingHand(Object& anchor) {
  Canvas& canvas = AddCanvas(anchor, "hand", SortOrder::kHints);
  AddTappingHand(canvas, "pin").Owner().Add<ScenePin>(anchor);
  return canvas.Owner();
}

}  // namespace plumopal
