/*
 * Builds the shell that windows share, and the pieces that go on it. The frame has to come first,
 * since the cover is hung on the child "shade" that the frame creates. Graphs from Animators/Ui
 * move the parts and name the sounds to play.
 */
#include "scenes/kit/window_frame.h"

#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"

namespace plumopal {

WindowFrame AddWindowFrame(Object& window, Vec2 size, int sortOrder, std::string_view graph) {
  Canvas& canvas = AddCanvas(window, "Canvas", sortOrder);
  canvas.Owner().SetActive(false);
  // Added ahead of the panel, which therefore lies over it. A cover inside the shade gets the taps
  // that miss the panel.
  AddBlocker(canvas, "shade", Palette::kShade);
  Image& panel = AddImage(canvas, "panel", Sized(size), PanelLook());
  AnimateUi(canvas, graph);
  return {canvas, panel};
}

Button& AddCover(Canvas& canvas, std::string name) {
  Object& cover = AddPanel(canvas.Owner().Find("shade"), std::move(name)).Owner();
  return WithSound(cover.Add<Button>({.squashes = false}), "back");
}

Element& AddRibbon(Image& panel, float width) {
  Image& ribbon = AddImage(panel, "ribbon", At(Anchor::Top, {0, 28}, {width, 84}), RibbonLook());
  return AddPanel(ribbon, "title", Stretch({48, 48, 6, 20}));
}

Button& AddCloseButton(Image& panel, std::string name) {
  return AddRoundButton(panel, std::move(name), At(Anchor::TopRight, {16, 16}), Hue::Pink, "Ui/close");
}

Image& AddRays(UiParent parent, const Placement& placement, Color color) {
  Image& rays = AddImage(parent, "rays", placement, {.sprite = "Ui/rays", .color = color, .blocksPointer = false});
  AnimateUi(rays, "spin");
  return rays;
}

// The event's text becomes the end of a path: "pop" would play "Sounds/Ui/pop". A new event in a
// graph thus needs a sound of the same name.
Animator& AnimateUi(UiParent target, std::string_view graph) {
  Animator& animator = Animate(target.object, "Animators/Ui/" + std::string(graph));
  animator.Events().Subscribe(animator,
                              [](const std::string& sound) { SoundManager::PlaySfxSecondary("Sounds/Ui/" + sound); });
  return animator;
}

}  // namespace plumopal
