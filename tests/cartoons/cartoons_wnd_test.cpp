#include "cartoons/cartoons_wnd.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/system/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoon_preview.h"
#include "core/model/game_model.h"
#include "meta/tasks/daily_task_configuration.h"
#include "pet/needs/needs_manager.h"
#include "scenes/cartoons/cartoons.h"
#include "support/core_test.h"
#include "support/model_test.h"
#include "support/video_clip.h"

namespace plumopal::test {
namespace {

using EPlayer = CartoonsWnd::EPlayer;
using platform::PixelSize;

/// An episode of the test catalogue: "s1eN", with a clip of its own in the assets.
struct Episode {
  int number = 1;
  /// The countries where it may be watched, or downloaded; empty is everywhere.
  std::string allowView;
  std::string allowDownload;
};

std::string Record(const Episode& episode) {
  const std::string id = "s1e" + std::to_string(episode.number);
  return fmt::format(
      R"({{"id": "{0}", "urlOnline": "asset:Cartoons/{0}", "urlDownload": "asset:Cartoons/{0}",
           "imgUrl": "asset:Previews/{0}", "isAvailable": true, "isNew": false, "price": 0, "currency": "NORMAL",
           "blockViewRegion": [], "blockDownlRegion": [], "allowViewRegion": [{1}], "allowDownlRegion": [{2}]}})",
      id, episode.allowView, episode.allowDownload);
}

std::vector<Episode> Numbered(int count) {
  std::vector<Episode> episodes;
  for (int number = 1; number <= count; ++number) episodes.push_back({number});
  return episodes;
}

/// The room, with the core of the game, a catalogue of its own and a one-second clip for each episode.
class CartoonsWndTest : public CoreTest {
 protected:
  void Open(const std::vector<Episode>& episodes, PixelSize screen = {1280, 720}) {
    options.size = screen;
    const TempFolder& assets = UseOwnAssets();
    std::filesystem::create_directories(assets.Path() / "Cartoons");
    // The scene loader's curtain, and the room's own motions.
    std::filesystem::copy(platform::InstalledAssetFolder() / "Animators", assets.Path() / "Animators",
                          std::filesystem::copy_options::recursive);
    std::string records;
    for (const Episode& episode : episodes) {
      records += (records.empty() ? "" : ", ") + Record(episode);
      VideoClip::Make(assets.Path() / ("Cartoons/s1e" + std::to_string(episode.number) + ".mp4"));
    }
    assets.Write("Model.json", SmallModel(R"("cartoonInc": 10, "cartoons": [)" + records + "]"));
    SkipTutorial();
    PresetNeed(ENeedType::JOY, 50);
    StartCore();
    Scenes::Define(CartoonsScene());
    // As it would be among the objects that last for the run.
    Scene().AddChild("CartoonsWnd", BuildCartoonsWindow).MakePersistent();
    RunFrames(2);
    Room().Show();
    ASSERT_TRUE(RunUntil([] { return Room().IsVisible(); }));
  }

  static CartoonsWnd& Room() { return CartoonsWnd::Instance(); }
  static CartoonPreview& Cell(int index) { return *Room().Cartoons().at(index); }
  static VideoPlayer& Video() { return *Room().Owner().GetInChildren<VideoPlayer>(); }
  /// Not a cell's part of the same name.
  static Object& PlayerPart(std::string_view name) { return Room().Owner().Find("player").Find(name); }
  static bool Shows(CartoonPreview& cell, std::string_view part) { return cell.Owner().Find(part).IsActive(); }

  /// Runs frames until the condition holds, giving the decoder a moment between them.
  bool RunWithVideo(const std::function<bool()>& condition) {
    constexpr int kPatienceFrames = 3000;
    for (int frame = 0; !condition(); ++frame) {
      if (frame == kPatienceFrames) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return true;
  }
  /// Until the video player shows the first picture of what it was last asked for.
  void RunUntilStarts() {
    bool hasStarted = false;
    const Subscription watching = Video().Started().Subscribe([&hasStarted] { hasStarted = true; });
    ASSERT_TRUE(RunWithVideo([&hasStarted] { return hasStarted; }));
  }

  /// The pixel at that point of the screen as drawn, from the top left.
  static Color PixelAt(int x, int y) {
    Rendering::DrawFrame();
    const Bitmap frame = Rendering::ReadFrame();
    return frame.At(x, frame.height - 1 - y);
  }

  static int WatchedCount() {
    return Prefs().GetInt(DailyTaskConfiguration::GetAmountPrefsKey(EDailyTask::WATCH_CARTOON));
  }
  static float Joy() { return NeedsManager::Need(ENeedType::JOY).Level.Value(); }
};

TEST_F(CartoonsWndTest, TheScreensShapeChoosesTheCellsOfAPage) {
  const struct {
    PixelSize screen;
    int cellsNumber;
    Vec2 cell;
  } cases[] = {
      {{1333, 1000}, 6, CartoonsWnd::CELL_43},
      {{1334, 1000}, 4, CartoonsWnd::CELL_WIDE},
      {{2340, 1080}, 4, CartoonsWnd::CELL_WIDE},
  };
  for (const auto& rule : cases) {
    Open(Numbered(2), rule.screen);
    EXPECT_EQ(Room().CellsNumber(), rule.cellsNumber) << rule.screen.width;
    EXPECT_EQ(Room().Owner().Find("content").Get<LayoutGroup>()->CellSize(), rule.cell) << rule.screen.width;
  }
}

TEST_F(CartoonsWndTest, PagesOfFourStartAtZeroFourAndEight) {
  Open(Numbered(10));
  const auto shownCells = [] {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(Room().Cartoons().size()); ++i) {
      if (Cell(i).Owner().IsActive()) shown.push_back(i);
    }
    return shown;
  };
  Object& left = Room().Owner().Find("leftBtn");
  Object& right = Room().Owner().Find("rightBtn");
  const struct {
    int start;
    std::vector<int> cells;
    bool left;
    bool right;
  } pages[] = {{0, {0, 1, 2, 3}, false, true}, {4, {4, 5, 6, 7}, true, true}, {8, {8, 9}, true, false}};
  for (const auto& page : pages) {
    EXPECT_EQ(Room().StartIndex(), page.start);
    EXPECT_EQ(shownCells(), page.cells) << page.start;
    EXPECT_EQ(left.IsActive(), page.left) << page.start;
    EXPECT_EQ(right.IsActive(), page.right) << page.start;
    Room().OnRight();
  }
  Room().OnLeft();
  Room().OnLeft();
  EXPECT_EQ(Room().StartIndex(), 4) << "and back";
}

TEST_F(CartoonsWndTest, TheRegionRuleDecidesTheCellsAndTheirClouds) {
  // No country is "ZZ", so an allow list of it alone keeps everyone out.
  Open({{1}, {2, R"("ZZ")"}, {3, "", R"("ZZ")"}});
  ASSERT_EQ(Room().Cartoons().size(), 2u) << "nothing of an episode that may not be watched";
  ASSERT_EQ(Room().PlaylistCells().size(), 2u);
  EXPECT_EQ(Cell(0).Id(), "s1e1");
  EXPECT_EQ(Cell(1).Id(), "s1e3");
  EXPECT_TRUE(Shows(Cell(0), "cloudBtn"));
  EXPECT_FALSE(Shows(Cell(1), "cloudBtn")) << "no download where it is blocked";
  for (const Ref<CartoonPreview>& line : Room().PlaylistCells()) {
    line->RefreshCloud();
    EXPECT_FALSE(line->Owner().Find("cloudBtn").IsActive()) << "never in the playlist: " << line->Id();
  }

  // The episode whose download is blocked still plays.
  Cell(1).PlayCartoon();
  RunUntilStarts();
  EXPECT_EQ(Room().CurrentIndex(), 1);
}

TEST_F(CartoonsWndTest, AFinishedDownloadShowsNoBar) {
  Open(Numbered(1));
  Image& progress = *Cell(0).Owner().Find("progress").Get<Image>();
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.998f, 0.998f}, {0.9995f, 0}, {1, 0}};
  for (const auto& [reported, shown] : cases) {
    Cell(0).SetProgress(reported);
    EXPECT_FLOAT_EQ(progress.Fill(), shown) << reported;
  }
}

TEST_F(CartoonsWndTest, NextAndPreviousWrapRoundTheCatalogue) {
  Open(Numbered(3));
  const auto fromCell = [](int index) { Cell(index).PlayCartoon(); };
  const auto fromPlaylist = [](int index) { Room().PlaylistCells().at(index)->PlayCartoon(); };
  const struct {
    const char* what;
    std::function<void(int)> choose;
    int chosen;
    void (CartoonsWnd::*step)();
    int then;
  } cases[] = {
      {"next after the last", fromCell, 2, &CartoonsWnd::Next, 0},
      {"previous before the first", fromCell, 0, &CartoonsWnd::Previous, 2},
      {"next in the middle", fromCell, 1, &CartoonsWnd::Next, 2},
      {"next after a playlist choice", fromPlaylist, 1, &CartoonsWnd::Next, 0},
      {"previous after a playlist choice", fromPlaylist, 1, &CartoonsWnd::Previous, 2},
  };
  for (const auto& move : cases) {
    move.choose(move.chosen);
    RunUntilStarts();
    (Room().*move.step)();
    EXPECT_EQ(Room().CurrentIndex(), move.then) << move.what;
    RunUntilStarts();
    EXPECT_THAT(Video().Address(), ::testing::EndsWith(Cell(move.then).Id() + ".mp4")) << move.what;
  }
}

TEST_F(CartoonsWndTest, ALinkThatComesTooLateIsDropped) {
  Open(Numbered(2));
  // Closed while the link is on its way.
  Cell(0).PlayCartoon();
  Room().ClosePlayer();
  RunSeconds(1);
  EXPECT_EQ(Video().CurrentState(), VideoPlayer::State::Stopped);
  EXPECT_EQ(Video().Address(), "");
  EXPECT_FALSE(Room().Owner().Find("player").IsActive());

  // Another episode chosen meanwhile, one that is downloaded and so plays at once: the late link must not replace it.
  VideoClip::Make(dataFolder.Path() / "s1e2.mp4");
  Cell(0).PlayCartoon();
  Cell(1).PlayCartoon();
  RunUntilStarts();
  RunSeconds(0.5);
  EXPECT_EQ(Video().Address(), (dataFolder.Path() / "s1e2.mp4").string());
  EXPECT_EQ(Room().CurrentIndex(), 1);
}

TEST_F(CartoonsWndTest, EachStartPaysJoyAndATaskStep) {
  Open(Numbered(2));
  Cell(0).PlayCartoon();
  RunUntilStarts();
  EXPECT_FLOAT_EQ(Joy(), 60);
  EXPECT_EQ(WatchedCount(), 1);
  EXPECT_FALSE(PlayerPart("preloader").IsActive());

  // The clip ends after a second, and the next one starts by itself.
  RunUntilStarts();
  EXPECT_EQ(Room().CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(Joy(), 70);
  EXPECT_EQ(WatchedCount(), 2);
}

TEST_F(CartoonsWndTest, ThePlayerIsBlackUntilTheFirstPictureAndWhileAnEpisodeFails) {
  Open(Numbered(1));
  // A damaged download: the video player refuses it, and the preloader stays up with its close button.
  dataFolder.Write("s1e1.mp4", "not a video");
  Cell(0).PlayCartoon();
  for (const int frames : {1, 60}) {
    RunFrames(frames);
    EXPECT_EQ(PixelAt(200, 200), kBlack) << "after " << frames;
  }
  EXPECT_EQ(Video().CurrentState(), VideoPlayer::State::Failed);
  EXPECT_TRUE(PlayerPart("preloader").IsActive());
  EXPECT_FALSE(PlayerPart("controlsPanel").IsActive()) << "the preloader alone, with its close";
}

TEST_F(CartoonsWndTest, ComingBackToTheGameShowsFilesChangedMeanwhile) {
  Open(Numbered(2));
  const std::filesystem::path file = dataFolder.Path() / "s1e2.mp4";
  const auto downloaded = [] { return Shows(Cell(1), "cloudCheck") && !Shows(Cell(1), "cloudDownloadImage"); };
  ASSERT_FALSE(downloaded());
  VideoClip::Make(file);
  GoToBackground();
  ComeBack(1);
  EXPECT_TRUE(downloaded()) << "copied in while away";
  std::filesystem::remove(file);
  GoToBackground();
  ComeBack(1);
  EXPECT_FALSE(downloaded()) << "removed while away";
  EXPECT_TRUE(Shows(Cell(1), "cloudDownloadImage"));
}

TEST_F(CartoonsWndTest, OnlyAFingerOnTheTimelineSeeks) {
  Open(Numbered(1));
  Cell(0).PlayCartoon();
  RunUntilStarts();
  Room().Pause();
  const float paused = Video().Position();
  // The game moves the timeline along with the video, by far more than the rule's 0.03 after a pause or a seek; with
  // no finger down that must never send the video anywhere. A finger's seek is played in the journeys.
  Room().Owner().Find("timeLine").Get<Slider>()->SetValue(0.5f);
  RunFrames();
  EXPECT_EQ(Video().Position(), paused);
  EXPECT_EQ(Room().PlayerState(), EPlayer::PAUSE);
}

TEST_F(CartoonsWndTest, AnEmptyCatalogueMakesAnEmptyRoomThatPlaysNothing) {
  Open({{1, R"("ZZ")"}});
  EXPECT_FALSE(Room().HasCartoons());
  EXPECT_FALSE(Room().IsDownloadedCartoonsAvailable());
  Room().PlayRandom();
  Room().PlayDownloaded();
  RunFrames(2);
  EXPECT_FALSE(Room().Owner().Find("player").IsActive());
  EXPECT_EQ(Room().ReturnScene, "living room edit 1") << "no dream was begun";
  Room().Next();
  Room().Previous();
  EXPECT_EQ(Room().PlayerState(), EPlayer::STOP);
}

}  // namespace
}  // namespace plumopal::test
