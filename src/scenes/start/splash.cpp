/*
 * Builds the splash from the shared title, passing its progress bar on to SplashScreen, and the
 * version label on a canvas of its own.
 */
#include "core/start/info_labels.h"
#include "core/start/splash_screen.h"
#include "scenes/kit/style.h"
#include "scenes/start/start_up.h"
#include "scenes/start/title.h"

namespace plumopal {

void BuildSplash(Object& scene) {
  const Title title = AddTitle(scene, false);
  Text& userId =
      AddText(title.canvas, "textComponent", At(Anchor::BottomRight, {-20, 36}, {320, 48}), TitleText("", 22));
  userId.Owner().Add<UserIDOnSplash>();
  scene.Add<SplashScreen>({.loadProgress = title.loadProgress});
}

void BuildVersionCode(Object& root) {
  // One above the scene loader's canvas, so the label shows over the curtain.
  AddText(AddCanvas(root, "Canvas", SortOrder::kFade + 1), "label", Along(Anchor::Bottom, 22),
          {.size = 14, .outline = 2, .outlineColor = Palette::kOutline, .align = Anchor::Left});
  root.Add<VersionCode>();
}

}  // namespace plumopal
