/*
 * Checks how an episode reaches the video player: streamed, downloaded and played from disk,
 * broken off, or found on a web page. A test steers the game by replacing one of the loopback
 * server's answers, which has to happen before the tap or launch that asks for it. Whether the
 * player streamed or used a local copy is then told from the address it opened, the number of
 * requests the server saw and the file in the data folder. The fixture's helpers open the room and
 * play the first episode, so most differences between tests lie in the server's replies.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/cartoons_wnd.h"
#include "core/constants/scene_name.h"
#include "drive/targets.h"
#include "support/cartoon_catalogue.h"
#include "support/child_process.h"
#include "support/journey_test.h"
#include "support/loopback_server.h"
#include "support/video_clip.h"

namespace plumopal::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Reply = test::Reply;

// The address of the first episode in the room, the one behind CartoonPreview#0.
constexpr auto kEpisode = "/cartoons/s1e1.mp4";

/// A back-end on the loopback interface whose catalogue streams and downloads every episode from itself, a short clip
/// with sound. The game then plays and downloads through its real HTTP client and video decoder.
class CartoonDownloadsJourney : public JourneyTest {
 protected:
  // Only prepares the server and the options; the game is launched later, by OpenRoom, so a test
  // can still change both. The clip's bytes are kept to be served again with another ending and to
  // be compared with a downloaded file.
  void SetUp() override {
    VideoClip::Make(clips.Path() / "episode.mp4", true);
    clip = clips.Read("episode.mp4");
    for (int episode = 1; episode <= 5; ++episode) {
      server.Answer("/cartoons/s1e" + std::to_string(episode) + ".mp4",
                    {.body = clip, .headers = {{"Content-Type", "video/mp4"}}});
    }
    options.backend = server.Url();
    // An empty string means no page, so here the episodes are all played straight from their MP4.
    ServeCatalogue([](const std::string&) { return std::string(); });
  }

  /// Every episode at its MP4 on the server, but those that `page` names a page for.
  void ServeCatalogue(const std::function<std::string(const std::string& id)>& page) {
    // An episode has two addresses, the one to play online and the MP4 itself. Without a page both
    // are the same, as /cartoons/s1e1.mp4 for s1e1; with one, only the first changes.
    server.Answer("/settings", {.body = ModelWithEpisodes(options.assetFolder, [this, &page](const std::string& id) {
                                  const std::string video = server.Url("/cartoons/" + id + ".mp4");
                                  const std::string online = page(id);
                                  return EpisodeAddresses{online.empty() ? video : server.Url(online), video};
                                })});
  }

  void OpenRoom() {
    LaunchAs();
    player->Tap("cartoonsBtn");
    player->WaitForScene(SceneName::CARTOONS);
    player->Wait(1);
  }

  // The room must be open with its player in place, since the component found is dereferenced
  // without a check.
  static VideoPlayer& Video() { return *CartoonsWnd::Instance().Owner().Find("player").Get<VideoPlayer>(); }

  /// Taps the first episode and waits until its pictures show; the address that the player opened.
  std::string PlayFirst() {
    player->Tap("CartoonPreview#0");
    player->WaitUntil([] { return Video().CurrentState() == VideoPlayer::State::Playing; }, "the episode playing", 30);
    // Looks again after half a second, so a stream that starts and then fails at once does not
    // count as playing.
    player->Wait(0.5);
    EXPECT_EQ(Video().CurrentState(), VideoPlayer::State::Playing);
    EXPECT_FALSE(drive::TryLocate("player/preloader"));
    // Read while the episode is still open. The tap that follows brings up the controls, which
    // hold the close button.
    const std::string address = Video().Address();
    player->Tap("player");
    player->Tap("closePlayerBtn");
    return address;
  }

  static bool Shows(const std::string& target) { return drive::TryLocate(target).has_value(); }
  // Asks the first preview's own object whether a part is switched on, whereas Shows asks whether
  // a target can be located on the screen.
  static bool IsActive(const char* part) {
    return CartoonsWnd::Instance().Cartoons().front()->Owner().Find(part).IsActive();
  }
  // A download is stored under the episode's id, and the tests take the file's presence as the
  // sign that it has finished.
  std::string EpisodeFile() const { return (dataFolder.Path() / "s1e1.mp4").string(); }

  TempFolder clips;
  std::string clip;
  LoopbackServer server;
};

TEST_F(CartoonDownloadsJourney, AnEpisodeNotDownloadedIsStreamedFromTheServer) {
  OpenRoom();
  EXPECT_EQ(PlayFirst(), server.Url(kEpisode));
  EXPECT_THAT(server.Requests(kEpisode), Not(IsEmpty()));
  EXPECT_FALSE(std::filesystem::exists(EpisodeFile()));
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr(R"("cartoon":"s1e1","type":"free","network":"online")"));
}

TEST_F(CartoonDownloadsJourney, ADownloadedEpisodePlaysOfflineUntilItIsDeletedAndThenStreamsAgain) {
  OpenRoom();
  // The latch holds back the server's reply, so the download is certainly still running while the
  // loading indicator is checked. Without it a short clip from the same machine could arrive
  // before the first check.
  const auto gate = std::make_shared<std::latch>(1);
  server.Answer(kEpisode, {.body = clip, .heldUntil = gate});
  player->Tap("CartoonPreview#0/cloudBtn");
  EXPECT_TRUE(IsActive("loaderIndicator"));
  EXPECT_FALSE(IsActive("cloudDownloadImage"));
  gate->count_down();
  player->WaitUntil([this] { return std::filesystem::exists(EpisodeFile()); }, "the episode's file", 30);
  player->Wait(0.5);
  EXPECT_EQ(dataFolder.Read("s1e1.mp4"), clip) << "whole";
  EXPECT_TRUE(Shows("CartoonPreview#0/cloudCheck"));
  EXPECT_FALSE(IsActive("loaderIndicator"));

  player->Device().http.SetOffline(true);
  // The download has already made requests, so the tests below compare with this count and not
  // with zero.
  const std::size_t asked = server.Requests(kEpisode).size();
  // The player reports the resolved path, which differs from the plain one where the temporary
  // folder is reached through a symbolic link.
  EXPECT_EQ(PlayFirst(), std::filesystem::canonical(EpisodeFile()).string());
  EXPECT_THAT(server.Requests(kEpisode), SizeIs(asked));
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr(R"("cartoon":"s1e1","type":"free","network":"offline")"));

  player->Device().http.SetOffline(false);
  // The button that started the download now offers to delete it.
  player->Tap("CartoonPreview#0/cloudBtn");
  ASSERT_TRUE(Shows("modalDeleteDownload"));
  player->Tap("modalDeleteDownload_ok");
  EXPECT_FALSE(std::filesystem::exists(EpisodeFile()));
  EXPECT_TRUE(Shows("CartoonPreview#0/cloudDownloadImage"));
  EXPECT_FALSE(Shows("CartoonPreview#0/cloudCheck"));
  // The reply with the latch is still in place, but the latch has reached zero and no longer holds
  // anything back.
  EXPECT_EQ(PlayFirst(), server.Url(kEpisode));
  EXPECT_THAT(server.Requests(kEpisode), SizeIs(asked + 1));
}

TEST_F(CartoonDownloadsJourney, ADamagedOrCutOffStreamLeavesAPlayerThatCanBeClosed) {
  OpenRoom();
  // One reply arrives whole but cannot be decoded; the other is a real clip whose connection drops
  // before its end.
  const Reply broken[] = {
      {.body = "not a video at all"},
      {.body = clip, .ending = Reply::Ending::HangUp},
  };
  // The room stays open between the two, so the player must be closed in each turn for the preview
  // to be tapped again.
  for (const Reply& reply : broken) {
    server.Answer(kEpisode, reply);
    player->Tap("CartoonPreview#0");
    player->WaitUntil([] { return Video().CurrentState() == VideoPlayer::State::Failed; }, "the failure", 30);
    // Cut off before its first picture, the preloader stays with its cancel button; after it, the controls come up.
    player->Tap(Shows("player/preloader") ? "cancel" : "closePlayerBtn");
    EXPECT_FALSE(CartoonsWnd::Instance().Owner().Find("player").IsActive());
    EXPECT_TRUE(Shows("CartoonPreview#0"));
  }
  EXPECT_FALSE(std::filesystem::exists(EpisodeFile()));
}

TEST_F(CartoonDownloadsJourney, AStreamThatBreaksWhilePlayingBringsUpTheControls) {
  // Twenty seconds, so that the first half is well past what the decoder reads before the first picture.
  const std::filesystem::path longer = clips.Path() / "longer.mp4";
  // The faststart flag moves the MP4's index to the front of the file. With the index at the end,
  // a stream that is cut off would never reach it and not one picture could be decoded.
  ChildProcess ffmpeg({"ffmpeg",       "-v",      "error",     "-y",
                       "-f",           "lavfi",   "-i",        "testsrc=s=64x48:r=12:d=20",
                       "-f",           "lavfi",   "-i",        "sine=duration=20",
                       "-c:v",         "libx264", "-c:a",      "aac",
                       "-b:a",         "64k",     "-movflags", "+faststart",
                       longer.string()});
  // Stops here with ffmpeg's own message, since the rest of the test needs the clip.
  ASSERT_EQ(ffmpeg.Wait(), 0) << ffmpeg.Errors();
  server.Answer(kEpisode, {.body = clips.Read("longer.mp4"), .ending = Reply::Ending::HangUp});
  OpenRoom();
  player->Tap("CartoonPreview#0");
  // Playing has to be seen before the failure, which proves that the stream broke midway and not
  // before its first picture.
  player->WaitUntil([] { return Video().CurrentState() == VideoPlayer::State::Playing; }, "the episode playing", 30);
  player->WaitUntil([] { return Video().CurrentState() == VideoPlayer::State::Failed; }, "the break", 30);
  player->Wait(0.5);
  EXPECT_FALSE(Shows("player/preloader"));
  EXPECT_TRUE(Shows("nextBtn"));
  EXPECT_TRUE(Shows("playBtn")) << "not a pause button on a stopped picture";
  player->Tap("closePlayerBtn");
  EXPECT_FALSE(CartoonsWnd::Instance().Owner().Find("player").IsActive());
}

TEST_F(CartoonDownloadsJourney, AnEpisodeOnAPageIsFoundByYtDlpAndPlays) {
  options.ytDlp = true;
  server.Answer("/pages/s1e1",
                {.body = R"(<html><body><video src="/cartoons/s1e1.mp4" controls></video></body></html>)",
                 .headers = {{"Content-Type", "text/html"}}});
  // Replaces the catalogue from SetUp before the game is launched. Only s1e1 gets a page; the
  // other episodes keep their MP4 as the online address.
  ServeCatalogue([](const std::string& id) { return id == "s1e1" ? "/pages/s1e1" : ""; });
  OpenRoom();
  // The player must open the video found on the page, not the page itself. That address equals the
  // episode's download address, so the request for the page is what proves that the page was read.
  EXPECT_EQ(PlayFirst(), server.Url(kEpisode));
  EXPECT_THAT(server.Requests("/pages/s1e1"), Not(IsEmpty()));
}

}  // namespace
}  // namespace plumopal::test
