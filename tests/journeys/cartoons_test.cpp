/*
 * Visits the cartoon room with the episodes that come with the game, going in and out by both ways
 * and then watching one episode run into the next. Taps and touches go through the player, while
 * the helpers read the room, its video, the joy need, the daily task and the music volume afresh
 * at each call. The second test is one continuous run: the joy noted before its first episode is
 * the base for the later sums, and the music that is muted on entering must be back at the end.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/render/rendering.h"
#include "engine/scene/object.h"
#include "engine/system/prefs.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/cartoons_wnd.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/model/game_model.h"
#include "meta/tasks/daily_task_configuration.h"
#include "pet/needs/needs_manager.h"
#include "drive/driver.h"
#include "drive/targets.h"
#include "support/journey_test.h"

namespace plumopal::test {
namespace {

using State = VideoPlayer::State;

class CartoonsJourney : public JourneyTest {
 protected:
  static CartoonsWnd& Room() { return CartoonsWnd::Instance(); }
  static VideoPlayer& Video() { return *Room().Owner().Find("player").Get<VideoPlayer>(); }
  static bool Shows(const char* target) { return drive::TryLocate(target).has_value(); }
  static float Joy() { return NeedsManager::Need(ENeedType::JOY).Level.Value(); }
  // Reads the amount under the daily task's own key, so this is the number the task itself goes
  // by.
  static int Watched() { return Prefs().GetInt(DailyTaskConfiguration::GetAmountPrefsKey(EDailyTask::WATCH_CARTOON)); }
  static float Music() { return AudioMixer::Volume("musicVol"); }

  void WaitForPictures(const std::string& why) {
    player->WaitUntil([] { return Video().CurrentState() == State::Playing; }, why, 30);
  }

  /// The mean of red, green and blue over the middle of the screen as drawn, 0 to 1.
  static float Brightness() {
    // Draws first, so that the pixels read back belong to the present moment.
    Rendering::DrawFrame();
    const Bitmap frame = Rendering::ReadFrame();
    float sum = 0;
    int count = 0;
    // Samples every fourth pixel of the middle half in both directions, which keeps the edges out.
    // A frame of 1280 by 720 gives x from 320 to 956 and y from 180 to 536, or 160 times 90
    // samples.
    for (int y = frame.height / 4; y < frame.height * 3 / 4; y += 4) {
      for (int x = frame.width / 4; x < frame.width * 3 / 4; x += 4) {
        const Color color = frame.At(x, y);
        sum += (color.r + color.g + color.b) / 3;
        ++count;
      }
    }
    return sum / static_cast<float>(count);
  }

  /// That share of the way along the timeline, as a target.
  static std::string AlongTimeline(float share) {
    const std::vector<drive::Target> targets = drive::ListTargets();
    const auto line = std::ranges::find(targets, std::string("timeLine"), &drive::Target::name);
    // The timeline is there only while the controls are, so a caller has to bring them up first.
    if (line == targets.end()) throw drive::DriverError("no timeline on the screen");
    const float x = line->center.x - line->size.x / 2 + line->size.x * share;
    return fmt::format("{},{}", static_cast<int>(x), static_cast<int>(line->center.y));
  }
};

TEST_F(CartoonsJourney, TheTelevisionAndTheDisplaysButtonOpenTheRoomAndClosingItComesHome) {
  LaunchAs();
  // Each turn ends in the living room, where the next way in is found.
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

TEST_F(CartoonsJourney, ABundledEpisodePlaysToItsEndAndTheNextOneStartsByItself) {
  LaunchAs({.needs = {{ENeedType::JOY, 20}}});
  const float pay = static_cast<float>(GameModel::Data().CartoonJoyInc);
  // With a pay of zero the checks on joy would pass although nothing had been paid.
  ASSERT_GT(pay, 0);
  EXPECT_EQ(Music(), SoundManager::DBLevelMusic);

  player->Tap("tv");
  player->WaitForScene(SceneName::CARTOONS);
  EXPECT_EQ(Music(), SoundManager::DBLevelMute) << "the episodes have their own music";
  // Noted before the first episode starts. One episode should bring it to joy + pay and the second
  // to joy + 2 * pay, with a wider tolerance because the need has had longer to wear down.
  const float joy = Joy();
  player->Tap("CartoonPreview#1");
  WaitForPictures("the second episode playing");
  player->Wait(1);
  EXPECT_THAT(Video().Address(), testing::EndsWith("s1e2.mp4"));
  EXPECT_FALSE(Shows("player/preloader"));
  EXPECT_GT(Brightness(), 0.2f) << "a picture, not the black of the screen behind it";
  // The need wears down by a point now and then while the episode plays.
  EXPECT_NEAR(Joy(), joy + pay, 1);
  EXPECT_EQ(Watched(), 1);

  // The controls come with a tap, leave the picture alone after two seconds, and come back with the next tap.
  player->Tap("player");
  EXPECT_TRUE(Shows("pauseBtn"));
  // The two waits enclose the limit: at 1.5 seconds the controls are still up, at 2.5 they are
  // gone.
  player->Wait(1.5);
  EXPECT_TRUE(Shows("pauseBtn"));
  player->Wait(1);
  EXPECT_FALSE(Shows("pauseBtn"));
  EXPECT_FALSE(Shows("timeLine"));
  player->Tap("player");
  // Asserted, because the press below cannot be aimed without a timeline.
  ASSERT_TRUE(Shows("timeLine"));

  // A finger on the timeline near its end takes the episode there and holds it until the finger lifts.
  player->Press(AlongTimeline(0.95f));
  player->Wait(0.3);
  EXPECT_NEAR(Video().Position(), 0.95, 0.03);
  EXPECT_EQ(Video().CurrentState(), State::Paused);
  player->Release();
  EXPECT_EQ(Video().CurrentState(), State::Playing);

  // The index counts from zero, so 2 is the third episode. Only a twentieth of the second one is
  // left to play, which keeps the wait short.
  player->WaitUntil([] { return Room().CurrentIndex() == 2; }, "the episode after it", 10);
  WaitForPictures("the third episode playing");
  player->Wait(0.5);
  EXPECT_THAT(Video().Address(), testing::EndsWith("s1e3.mp4"));
  EXPECT_GT(Brightness(), 0.2f);
  EXPECT_NEAR(Joy(), joy + 2 * pay, 2);
  EXPECT_EQ(Watched(), 2);

  player->Tap("player");
  player->Tap("closePlayerBtn");
  EXPECT_FALSE(Shows("player"));
  // Closing must stop the video and not merely hide it.
  EXPECT_EQ(Video().CurrentState(), State::Stopped);
  player->Tap("closeBtn");
  player->WaitForScene(SceneName::LIVINGROOM);
  EXPECT_TRUE(Shows("hungryBtn"));
  EXPECT_EQ(Music(), SoundManager::DBLevelMusic) << "the room's music back";
}

}  // namespace
}  // namespace plumopal::test
