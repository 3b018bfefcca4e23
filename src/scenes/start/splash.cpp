#include "engine/ui/widgets.h"
#include "core/start/info_labels.h"
#include "core/start/splash_screen.h"
#include "scenes/start/start_up.h"

namespace plumopal {

void BuildSplash(Object& scene) {
  Canvas& canvas = AddCanvas(scene, "Canvas");
  ProgressBar& bar = AddProgressBar(canvas, "loadProgress", At(Anchor::Bottom, {0, 30}, {520, 44}), {});
  scene.Add<SplashScreen>({.loadProgress = bar});
}

void BuildVersionCode(Object& root) {
  AddText(AddCanvas(root, "Canvas", 1001), "label", Along(Anchor::Bottom, 22),
          {.size = 14, .outline = 2, .align = Anchor::Left});
  root.Add<VersionCode>();
}

}  // namespace plumopal
