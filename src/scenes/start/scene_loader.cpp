/*
 * Builds a dotted curtain with a badge and a progress bar, then gives the canvas, the bar and a
 * fade animator to the PlumoSceneManager that runs them.
 */
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "core/plumo_scene_manager.h"
#include "scenes/kit/window_frame.h"
#include "scenes/start/start_up.h"

namespace plumopal {
namespace {

/// A square larger than any screen, so that its dots stay round.
constexpr float kCurtainSize = 4400;
constexpr float kDotSpacing = 110;

void AddCurtain(Canvas& canvas) {
  const auto dots = std::make_shared<Material>(Material::Setup{.shader = "curtain"});
  // 4400 / 110 gives 40 dots from side to side.
  dots->SetFloat("dotsAcross", kCurtainSize / kDotSpacing);
  // Takes the pointer, so that taps do not reach the scene behind.
  AddImage(canvas, "curtain", Sized(Vec2(kCurtainSize)), {.blocksPointer = true}).SetMaterial(dots);
}

}  // namespace

void BuildSceneLoader(Object& root) {
  Canvas& canvas = AddCanvas(root, "Canvas", SortOrder::kFade);
  AddCurtain(canvas);
  AddImage(canvas, "badge", At(Anchor::Center, {0, 10}, {286, 403}), Icon("Ui/Logo/opal"));
  root.Add<PlumoSceneManager>({
      .overlay = canvas.Owner(),
      .slider = AddProgressBar(canvas, "slider", At(Anchor::Center, {0, -180}, {460, 48}), BarLook()),
      .animator = AnimateUi(canvas, "scene_fade"),
  });
}

}  // namespace plumopal
