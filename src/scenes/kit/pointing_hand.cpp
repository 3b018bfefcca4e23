#include "scenes/kit/pointing_hand.h"

#include "engine/render/camera.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// Keeps an element of an overlay over a place in the scene.
class ScenePin final : public Component {
 public:
  explicit ScenePin(Object& place) : _place(place) {}

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    if (const Camera* camera = Camera::Main())
      Owner().SetPosition({Vec2(camera->WorldToScreen(_place->Position())), 0});
  }

  Ref<Object> _place;
};

}  // namespace

Element& AddTappingHand(UiParent parent, std::string name) {
  constexpr Vec2 kFingertip{0.27f, 0.86f};
  Element& hand = AddPanel(parent, std::move(name), Sized({1, 1}));
  hand.SetPassThrough(true);
  AddImage(hand, "ring", Sized({100, 100}), Icon("Ui/tap_ring"));
  AddImage(hand, "mitten", {.align = kFingertip, .pivot = kFingertip, .size = {130, 130}}, Icon("Ui/hand"));
  AnimateUi(hand, "tapping_hand");
  return hand;
}

Object& AddPointingHand(Object& anchor) {
  Canvas& canvas = AddCanvas(anchor, "hand", SortOrder::kHints);
  AddTappingHand(canvas, "pin").Owner().Add<ScenePin>(anchor);
  return canvas.Owner();
}

}  // namespace plumopal
