#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "core/start/start_manager.h"
#include "scenes/global_objects.h"
#include "scenes/start/start_up.h"

namespace plumopal {

void BuildStartScreen(Object& scene) {
  scene.Add<BuildConfigLoader>(ListGlobalObjects());
  Canvas& canvas = AddCanvas(scene, "Canvas");
  Image& notice = AddImage(canvas, "notice", Sized({700, 500}), {.color = Color::Hex(0x9F54D1)});
  Button& next = AddButton(notice, "nextButton", At(Anchor::BottomRight, {}, {300, 80}));
  Button& policy = AddButton(notice, "policyButton", At(Anchor::BottomLeft, {}, {300, 80}));
  scene.Add<StartManager>({
      .nextButton = next,
      .policyButton = policy,
      .animator = Animate(scene, "Animators/start_screen"),
      .headerText = AddText(notice, "headerText", Along(Anchor::Top, 80), {}),
      .descriptionText = AddText(notice, "descriptionText", Stretch(80), {.size = 24}),
      .nextText = AddText(next, "nextText", Stretch(), {}),
      .policyButtonText = AddText(policy, "policyButtonText", Stretch(), {}),
  });
}

}  // namespace plumopal
