#include <algorithm>

#include "engine/system/application.h"
#include "engine/ui/widgets.h"
#include "core/constants/scene_name.h"
#include "scenes/cartoons/cartoons.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

/// The pictures' sizes: the wide room, and the narrow one whose curtains are drawn in for screens nearer square than
/// 3:2, which would crop the wide one's curtains away.
constexpr Vec2 kBackdrop{2560, 1184};
constexpr Vec2 kNarrowBackdrop{1580, 1184};
constexpr float kNarrowestWide = 1.45f;

void BuildCartoons(Object& scene) {
  Canvas& canvas = AddCanvas(scene, "Canvas");
  // The canvas is 1280x720 and grows along whichever side the screen has to spare; the picture covers it.
  const Vec2 screen = Application::ScreenSize();
  const float height = std::max(kDesignSize.y, kDesignSize.x * screen.y / std::max(1.0f, screen.x));
  const float width = height * screen.x / std::max(1.0f, screen.y);
  const bool isNarrow = width / height < kNarrowestWide;
  const Vec2 picture = isNarrow ? kNarrowBackdrop : kBackdrop;
  const float scale = std::max(height / picture.y, width / picture.x);
  AddImage(canvas, "backdrop", Sized(picture * scale),
           {.sprite = CartoonPictures::Of(isNarrow ? "backdrop_narrow" : "backdrop"), .blocksPointer = false});
}

}  // namespace

SceneDefinition CartoonsScene() { return {SceneName::CARTOONS, BuildCartoons, {}}; }

}  // namespace plumopal
