#include "cartoons/cartoons_wnd.h"
#include "core/constants/scene_name.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

class CartoonsJourney : public JourneyTest {};

TEST_F(CartoonsJourney, TheTelevisionAndTheDisplaysButtonOpenTheRoomAndClosingItComesHome) {
  LaunchAs();
  for (const char* way : {"tv", "cartoonsBtn"}) {
    player->Tap(way);
    player->WaitForScene(SceneName::CARTOONS);
    EXPECT_TRUE(CartoonsWnd::Instance().IsVisible()) << way;
    EXPECT_TRUE(drive::TryLocate("CartoonPreview/playlistPlayBtn")) << way;
    EXPECT_FALSE(drive::TryLocate("hungryBtn")) << "the display makes way: " << way;

    player->Tap("closeBtn");
    player->WaitForScene(SceneName::LIVINGROOM);
    EXPECT_FALSE(CartoonsWnd::Instance().IsVisible()) << way;
    EXPECT_TRUE(drive::TryLocate("hungryBtn")) << way;
  }
}

}  // namespace
}  // namespace plumopal::test
