#include <algorithm>

#include "engine/system/application.h"
#include "engine/ui/widgets.h"
#include "core/constants/scene_name.h"
#include "scenes/cartoons/cartoons.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

/// The picture's size; what matters lies in its middle 1580 across, which every screen from 4:3 to 19.5:9 shows.
constexpr Vec2 kBackdrop{2560, 1184};

void BuildCartoons(Object& scene) {
  Canvas& canvas = AddCanvas(scene, "Canvas");
  // The canvas is 1280x720 and grows along whichever side the screen has to spare; the picture covers it.
  const Vec2 screen = Application::ScreenSize();
  const float height = std::max(kDesignSize.y, kDesignSize.x * screen.y / std::max(1.0f, screen.x));
  const float width = height * screen.x / std::max(1.0f, screen.y);
  const float scale = std::max(height / kBackdrop.y, width / kBackdrop.x);
  AddImage(canvas, "backdrop", Sized(kBackdrop * scale),
           {.sprite = CartoonPictures::Of("backdrop"), .blocksPointer = false});
}

}  // namespace

SceneDefinition CartoonsScene() { return {SceneName::CARTOONS, BuildCartoons, {}}; }

}  // namespace plumopal
