/*
 * Builds the pointing hands of the farm's tutorial and gives them to it. Both tapping hands at the
 * bed and one end of each drag share a single anchor, so moving that anchor moves all four. The
 * drags live on a canvas and project their path from the scene to the screen on each frame.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "farm/tutorial/farm_tutorial_fingers.h"
#include "scenes/farm/farm.h"
#include "scenes/kit/pointing_hand.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

/// Shows a drag from one place in the scene to another, again and again.
class DraggingHand final : public Component {
 public:
  DraggingHand(Object& from, Object& to) : _from(from), _to(to) {}

 private:
  static constexpr float kRound = 2.4f;
  static constexpr float kArc = 0.9f;
  static constexpr float kGrip = 0.2f;

  // Starts the round afresh and places the hand at once, so that it doesn't show for a moment
  // where it last stopped.
  void OnEnable() override {
    _time = 0;
    OnFrame();
  }

  void OnFrame() override {
    _time = std::fmod(_time + Time::Delta(), kRound);
    const float phase = _time / kRound;
    // The hand rests for the first and last fifth of the round and travels in between. At 1.2 s
    // the phase is 0.5, so it is halfway and 0.2 + 0.9 = 1.1 above the line.
    const float way = glm::smoothstep(0.2f, 0.8f, phase);
    const Vec3 place = Lerp(_from->Position(), _to->Position(), way) + kUp * (kGrip + kArc * std::sin(way * kPi));
    Owner().SetPosition({Vec2(Camera::Main()->WorldToScreen(place)), 0});
    // Alpha reaches 1 at phase 0.1, or 0.24 s, and falls again from 0.9, so both fades happen
    // while the hand rests.
    Element::Of(Owner()).SetAlpha(10 * std::min(phase, 1 - phase));
  }

  Ref<Object> _from;
  Ref<Object> _to;
  float _time = 0;
};

Object& AddDraggingHand(Canvas& canvas, std::string name, Object& from, Object& to) {
  // A fraction of the picture. As the pivot, it makes the fingertip, not the picture's middle,
  // land on the projected point.
  constexpr Vec2 kFingertip{0.27f, 0.86f};
  const Placement placement{.align = kFingertip, .pivot = kFingertip, .size = {130, 130}};
  Object& hand = AddImage(canvas, std::move(name), placement, Icon("Ui/hand")).Owner();
  hand.Add<DraggingHand>(from, to);
  return hand;
}

Object& AddHandOver(Object& anchor, std::string name) {
  Object& tip = anchor.AddChild(std::move(name));
  tip.SetLocalPosition(kUp * 0.2f);
  AddPointingHand(tip);
  return tip;
}

/// On the one trade that the store offers during the tutorial.
Object& AddStoreHand(Object& parent) {
  Canvas& canvas = AddCanvas(parent, "selectStoreItemFinger", SortOrder::kWindows + 1);
  AddTappingHand(AddPanel(canvas, "trade", At(Anchor::Bottom, {0, 125}, {1, 1})));
  return canvas.Owner();
}

}  // namespace

FarmTutorial& AddFarmTutorial(Object& farm) {
  Object& hands = farm.AddChild("allFingersContainer");
  Object& bed = hands.AddChild("bedAnchor");
  Canvas& drags = AddCanvas(hands, "drags", SortOrder::kHints);
  auto& fingers = farm.Add<FarmTutorialFingers>({
      .bedAnchor = bed,
      .addButtonFinger = AddHandOver(bed, "addButtonFinger"),
      .selectStoreItemFinger = AddStoreHand(hands),
      .plantTapFinger = AddHandOver(bed, "plantTapFinger"),
      .dragCanFinger = AddDraggingHand(drags, "dragCanFinger", farm.Find("wateringCanMount"), bed),
      .dragWeedFinger = AddDraggingHand(drags, "dragWeedFinger", bed, farm.Find("basketMount")),
  });
  return farm.Add<FarmTutorial>({fingers});
}

}  // namespace plumopal
