#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "core/plumo_scene_manager.h"
#include "scenes/start/start_up.h"

namespace plumopal {

void BuildSceneLoader(Object& root) {
  Canvas& canvas = AddCanvas(root, "Canvas", 1000);
  AddBlocker(canvas, "curtain", Color::Hex(0x9F54D1));
  ProgressBar& slider = AddProgressBar(canvas, "slider", At(Anchor::Bottom, {0, 120}, {520, 44}), {});
  root.Add<PlumoSceneManager>(
      {.overlay = canvas.Owner(), .slider = slider, .animator = Animate(canvas.Owner(), "Animators/scene_fade")});
}

}  // namespace plumopal
