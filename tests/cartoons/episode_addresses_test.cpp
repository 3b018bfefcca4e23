/*
 * Sends the same address strings through the link finder, the platform's video opener and the
 * downloader, and checks what each of them accepts. The fixture lays out a bundled clip, a
 * downloaded clip, two JSON files and a symbolic link, so that many of the refused addresses have
 * a real file behind them. For web addresses, the loopback server's list of requests shows what
 * was really sent.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/video.h"
#include "cartoons/player_link_creator.h"
#include "core/model/load_util.h"
#include "core/ui/localization.h"
#include "support/loopback_server.h"
#include "support/model_test.h"
#include "support/video_clip.h"

namespace plumopal::test {
namespace {

namespace fs = std::filesystem;
using platform::VideoStatus;
using testing::Contains;
using testing::Not;

/// A configuration's addresses reach the downloader, the link creator and the video player. Only the bundled episodes
/// and those downloaded into the data folder may ever be read from the disk.
class EpisodeAddressTest : public ModelTest {
 protected:
  EpisodeAddressTest() {
    const TempFolder& assets = UseOwnAssets();
    fs::create_directories(assets.Path() / "Cartoons");
    VideoClip::Make(assets.Path() / "Cartoons/s1e1.mp4");
    assets.Write("Model.json", SmallModel());
    VideoClip::Make(dataFolder.Path() / "s1e2.mp4");
    dataFolder.Write("pdata.json", R"({"currency": 100})");
    // The name ends like an episode's and lies in the data folder, but its target is elsewhere, so
    // a check of the name alone would let it through.
    fs::create_symlink("/etc/passwd", dataFolder.Path() / "escape.mp4");
  }

  std::string InData(const std::string& name) const { return (dataFolder.Path() / name).string(); }
  std::string InAssets(const std::string& name) const { return (ownAssets->Path() / name).string(); }

  /// The downloader's answer for a download into s1e3.mp4.
  std::string Download(const std::string& url) {
    // Empty means no answer yet. If the wait runs out, the empty string is returned and matches no
    // expected text. The callbacks write to this variable, so it is declared before the
    // subscription and outlives it.
    std::string outcome;
    const Subscription download = LoadUtil::DownloadVideo(
        url, "s1e3.mp4", [&outcome](bool) { outcome = "downloaded"; },
        [&outcome](const std::string& message) { outcome = message; }, {});
    RunUntil([&outcome] { return !outcome.empty(); });
    return outcome;
  }

  LoopbackServer server;
};

TEST_F(EpisodeAddressTest, NoAddressReadsAnyLocalFileButTheEpisodes) {
  const std::string data = dataFolder.Path().string();
  // Some entries resolve to a place other than the one they seem to name: "Cartoons/../Model.json"
  // begins in the episodes' folder and leaves it. Others point at a real episode in a form that is
  // not accepted: "s1e2.mp4" is relative and "file:" is a prefix, while the plain absolute path
  // passes below.
  const std::string hostile[] = {
      "file:///etc/passwd",
      "asset:../pdata",
      "asset:/etc/passwd",
      "/etc/passwd",
      "-x",
      "--exec=touch /tmp/x",
      InData("pdata.json"),
      InData("escape.mp4"),
      data + "/../" + dataFolder.Path().filename().string() + "/pdata.json",
      data,
      "file:" + InData("s1e2.mp4"),
      "s1e2.mp4",
      InAssets("Model.json"),
      InAssets("Cartoons/../Model.json"),
  };
  for (const std::string& address : hostile) {
    SCOPED_TRACE(address);
    EXPECT_EQ(FindPlayerLink(device->streams, address), std::nullopt);
    EXPECT_EQ(device->video.Open(address)->Status(), VideoStatus::Failed) << "refused before anything is opened";
    EXPECT_EQ(Download(address), LocalizationUtil::Tr("DownloaderArbitraryError"));
    EXPECT_THAT(dataFolder.Names(), Not(Contains("s1e3.mp4")));
  }

  // The counterpart to the list above: without it, code that refused every address would pass. The
  // link finder returns these paths unchanged.
  for (const std::string& episode : {InAssets("Cartoons/s1e1.mp4"), InData("s1e2.mp4")}) {
    SCOPED_TRACE(episode);
    EXPECT_EQ(FindPlayerLink(device->streams, episode), episode);
    EXPECT_NE(device->video.Open(episode)->Status(), VideoStatus::Failed);
  }
}

TEST_F(EpisodeAddressTest, AWebAddressWithDotsReachesOnlyTheServer) {
  for (const std::string& address : {std::string("http://127.0.0.1/../x"), server.Url("/../pdata.json")}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(FindPlayerLink(device->streams, address), std::nullopt);
    EXPECT_EQ(Download(address), LocalizationUtil::Tr("DownloaderArbitraryError"));
  }
  // Two addresses went through both calls, yet one request arrived: the download of the second.
  // The link finder sent nothing here.
  ASSERT_EQ(server.Requests().size(), 1u);
  // The dots are resolved before sending, so "/../pdata.json" arrives as "/pdata.json". The server
  // was given no reply for that path, and the data folder's file of the same name plays no part.
  EXPECT_EQ(server.Requests().front().path, "/pdata.json");
  EXPECT_THAT(dataFolder.Names(), Not(Contains("s1e3.mp4")));
}

}  // namespace
}  // namespace plumopal::test
