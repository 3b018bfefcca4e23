/*
 * Builds the greenhouse's pictures as trees of named images under a parent that the caller
 * supplies. The parents' pictures start without a sprite and are handed back, so the caller puts
 * the vegetables on them.
 */
#include "scenes/greenhouse/pictures.h"

#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

constexpr int kBubbles = 3;

// A negative `x` puts the saucer left of the middle. The name "first" gives a picture called
// "firstSeedImage", inset by 20 on each side of its saucer.
Image& AddParent(UiParent parent, const std::string& name, float x) {
  Image& plate = AddImage(parent, name, At(Anchor::Center, {x, 0}, {170, 170}), Icon("Greenhouse/saucer"));
  Image& picture = AddImage(plate, name + "SeedImage", Stretch(20), Icon(""));
  AnimateUi(picture, "bob");
  return picture;
}

}  // namespace

Element& AddFlask(UiParent parent, Vec2 offset) {
  Element& flask = AddPanel(parent, "flask", At(Anchor::Center, offset, {170, 220}));
  for (int i = 0; i < kBubbles; ++i) {
    AddImage(flask, "bubble" + std::to_string(i), At(Anchor::Top, {}, {40, 40}), Icon("Greenhouse/bubble"));
  }
  // Comes after the bubbles, so that they rise behind the glass.
  AddImage(flask, "glass", Stretch(), Icon("Greenhouse/flask"));
  AnimateUi(flask, "Greenhouse/flask");
  return flask;
}

ParentSeeds AddParents(UiParent parent, float distance) {
  return {AddParent(parent, "first", -distance), AddParent(parent, "second", distance)};
}

Image& AddResultBag(UiParent parent, std::string sprite) {
  Image& bag = AddImage(AddPanel(parent, "result", Sized({230, 267})), "bag", Stretch(), Icon("Store/bag"));
  AnimateUi(bag, "bob");
  return AddImage(bag, "resultImage", At(Anchor::Center, {0, -26}, {160, 160}), Icon(std::move(sprite)));
}

void AddFlash(UiParent parent) { AddImage(parent, "flash", Sized({300, 300}), Icon("Greenhouse/glow")); }

}  // namespace plumopal
