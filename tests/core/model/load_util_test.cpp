/*
 * Runs preview loading and video downloads against a loopback server, bundled assets and a data
 * folder whose free space can be set. Previews start with the model and are loaded one after
 * another; LoadCartoons prepares them and AwaitPreviews lets frames pass until enough have an
 * entry. A video goes through StartDownload, whose callbacks write into outcome and progress,
 * while Download waits for the result. Tests of failed downloads also look at the data folder,
 * since a partial file must not stay behind.
 */
#include "core/model/load_util.h"

#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/sprite.h"
#include "core/model/game_model.h"
#include "core/ui/localization.h"
#include "support/file_size_limit.h"
#include "support/loopback_server.h"
#include "support/model_test.h"

namespace plumopal {
namespace {

using LocalizationUtil::Tr;
using test::Reply;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::size_t kMebibyte = 1 << 20;

// One pixel.
constexpr char kPngBytes[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x98\x1f\x72\x11"
    "\x00\x03\x5a\x01\xc5\x67\x07\x1d\x8e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// The length is given because the picture contains zero bytes, at which a plain C string would
// end; the 1 taken off is the literal's own terminator.
const std::string kPng(kPngBytes, sizeof kPngBytes - 1);

class LoadUtilTest : public test::ModelTest {
 protected:
  /// Starts a run whose cartoons s1e1, s1e2, ... have these preview addresses.
  void LoadCartoons(const std::vector<std::string>& previews) {
    std::string cartoons;
    for (std::size_t i = 0; i < previews.size(); ++i) {
      // Numbering starts at 1 and a comma precedes all entries but the first, so two addresses
      // give s1e1 and s1e2. Doubled braces are fmt's way of writing a single one.
      cartoons += fmt::format(R"({}{{"id": "s1e{}", "imgUrl": "{}", "currency": "NORMAL", "blockViewRegion": [],
          "blockDownlRegion": [], "allowViewRegion": [], "allowDownlRegion": []}})",
                              i == 0 ? "" : ",", i + 1, previews[i]);
    }
    // Replaces the game's assets, so just the files written here can be found, and LoadModel
    // without an argument reads this Model.json.
    const test::TempFolder& assets = UseOwnAssets();
    assets.Write("Model.json", test::SmallModel(fmt::format(R"("cartoons": [{}])", cartoons)));
    assets.Write("Previews/default.png", kPng);
    assets.Write("Previews/own.png", kPng);
    LoadModel();
  }

  void AwaitPreviews(int count) {
    RunUntil([count] { return GameModel::Previews().Count() == count; });
  }

  // The id must already have an entry, or this dereferences null. The entry itself may hold no
  // sprite, which is how a damaged picture appears.
  static const Sprite* Preview(const std::string& id) { return GameModel::Previews().Find(id)->get(); }

  // The caller has to keep the returned Subscription, since disposing of it cancels the download.
  // The outcome is cleared here, but progress keeps its value from an earlier download.
  Subscription StartDownload(const std::string& url) {
    outcome.clear();
    return LoadUtil::DownloadVideo(
        url, "s1e1.mp4", [this](bool wasThere) { outcome = wasThere ? "was there" : "downloaded"; },
        [this](const std::string& message) { outcome = message; }, [this](float share) { progress = share; });
  }

  std::string Download(const std::string& url) {
    const Subscription download = StartDownload(url);
    // An empty outcome means still running, so each message a download ends with must have a text
    // that is not empty.
    RunUntil([this] { return !outcome.empty(); });
    return outcome;
  }

  test::LoopbackServer server;
  std::string outcome;
  float progress = 0;
};

TEST_F(LoadUtilTest, ThePreviewChainGoesOnPastFailuresAndEndsAtAnEmptyAnswer) {
  options.development = true;
  server.Answer("/good", {.body = kPng});
  server.Answer("/damaged", {.body = "no picture"});
  server.Answer("/empty", {});
  // Seven cartoons: s1e2 has no answer set up, s1e5 names a missing asset, and s1e6 gets an empty
  // body. s1e7 has a good picture but comes after the end of the chain.
  LoadCartoons({server.Url("/good"), server.Url("/gone"), server.Url("/damaged"), "asset:Previews/own",
                "asset:Previews/gone", server.Url("/empty"), "asset:Previews/own"});
  RunUntil([this] { return !server.Requests("/empty").empty(); });
  // Gives the chain time to go on to s1e7 if it wrongly did not stop; the count of 5 shows that
  // neither s1e6 nor s1e7 got an entry.
  RunFrames(5);

  ASSERT_EQ(GameModel::Previews().Count(), 5);
  EXPECT_THAT(log.Lines(), testing::Contains("File not found"));
  EXPECT_EQ(dataFolder.Read("s1e1.jpg"), kPng);
  const Sprite* standIn = Preview("s1e2");
  // Must not be null, or the comparisons with it below would say nothing.
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(Preview("s1e5"), standIn);
  EXPECT_EQ(Preview("s1e3"), nullptr);
  for (const char* id : {"s1e1", "s1e4"}) EXPECT_TRUE(Preview(id) && Preview(id) != standIn) << id;
}

TEST_F(LoadUtilTest, ACachedPreviewIsAskedForAgainOnlyWhenTheModelIsFresh) {
  server.Answer("/picture", {.body = kPng, .headers = {{"ETag", "p1"}}});
  for (int run = 0; run < 2; ++run) {
    LoadCartoons({server.Url("/picture")});
    AwaitPreviews(1);
  }
  // The second run took the picture from the data folder without asking the server.
  EXPECT_THAT(server.Requests(), SizeIs(1));

  server.Answer("/picture", {.status = 304});
  LoadCartoons({server.Url("/picture")});
  // Has to come before the frames that load the previews, as it makes them ask again despite the
  // cached file.
  GameModel::Instance().SetModelAsNew(true);
  AwaitPreviews(1);
  EXPECT_EQ(server.Requests().back().Header("If-None-Match"), "p1");
  EXPECT_NE(Preview("s1e1"), nullptr);
}

TEST_F(LoadUtilTest, AVideoNeedsItsWholeMebibytesFreeAndIsFetchedOnce) {
  // Two and a half mebibytes, of which the space check counts two: one byte less than 2 MiB free
  // is refused, exactly 2 MiB is accepted.
  const std::string video(kMebibyte * 5 / 2, 'v');
  server.Answer("/video", {.body = video});
  device->data.SetFreeSpace(2 * kMebibyte - 1);
  EXPECT_EQ(Download(server.Url("/video")), Tr("DownloaderNotEnoughSpace"));
  EXPECT_THAT(dataFolder.Names(), IsEmpty());

  device->data.SetFreeSpace(2 * kMebibyte);
  EXPECT_EQ(Download(server.Url("/video")), "downloaded");
  EXPECT_EQ(progress, 1);
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
  EXPECT_TRUE(dataFolder.Read("s1e1.mp4") == video);
  EXPECT_EQ(Download(server.Url("/video")), "was there");
  // One request for the refused attempt and one for the download; the third call found the file
  // and asked nobody.
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(LoadUtilTest, AFailedDownloadSaysWhyAndLeavesNoFile) {
  // An empty body and a status of 300 both count as no data, even if the latter brings text. The
  // stalled answer never completes, so the client itself has to give up on it.
  const std::pair<Reply, const char*> cases[] = {
      {{}, "DownloaderNoData"},
      {{.status = 300, .body = "Choose another"}, "DownloaderNoData"},
      {{.status = 404, .body = "Not here"}, "DownloaderArbitraryError"},
      {{.body = "half a video", .ending = Reply::Ending::HangUp}, "DownloaderArbitraryError"},
      {{.body = "half a video", .ending = Reply::Ending::Stall}, "DownloaderArbitraryError"},
  };
  for (const auto& [reply, key] : cases) {
    server.Answer("/video", reply);
    EXPECT_EQ(Download(server.Url("/video")), Tr(key)) << reply.body;
    EXPECT_THAT(dataFolder.Names(), IsEmpty());
  }

  server.Answer("/video", {.body = "video"});
  // The directory takes the place of the finished file. It must count neither as a video already
  // there nor as a success.
  std::filesystem::create_directories(dataFolder.Path() / "s1e1.mp4" / "in the way");
  EXPECT_EQ(Download(server.Url("/video")), Tr("DownloaderArbitraryError"));
}

TEST_F(LoadUtilTest, AFullDiskSaysThereIsNoRoomAndLeavesNoFile) {
  server.Answer("/video", {.body = std::string(3 * kMebibyte, 'v')});
  {
    // The disk claims room, and fills up on the way.
    const test::FileSizeLimit disk(kMebibyte);
    // The 3 MiB video passes the check of free space and then fails at the 1 MiB limit while being
    // written, which is why "Cannot write" is expected in the log.
    EXPECT_EQ(Download(server.Url("/video")), Tr("DownloaderNotEnoughSpace"));
  }
  EXPECT_THAT(dataFolder.Names(), IsEmpty());
  EXPECT_THAT(log.Problems(), Contains(HasSubstr("Cannot write")));
}

TEST_F(LoadUtilTest, AVideoTooLargeForTheRoomLeftStopsBeforeTheDiskIsFull) {
  server.Answer("/video", {.body = std::string(24 * kMebibyte, 'v')});
  device->data.SetFreeSpace(kMebibyte);
  // Lies between the 1 MiB said to be free and the 24 MiB of the video. A download that ignored
  // the free space would run into it and log "Cannot write".
  const test::FileSizeLimit disk(8 * kMebibyte);
  EXPECT_EQ(Download(server.Url("/video")), Tr("DownloaderNotEnoughSpace"));
  EXPECT_THAT(dataFolder.Names(), IsEmpty());
  EXPECT_THAT(log.Problems(), Not(Contains(HasSubstr("Cannot write")))) << "the disk was filled up to its limit";
}

TEST_F(LoadUtilTest, AFileThatCannotBeMadeIsNoFullDisk) {
  server.Answer("/video", {.body = "video"});
  outcome.clear();
  // Called directly because StartDownload fixes the file name. The name leads out of the data
  // folder and must be refused with the general error, not as a lack of space. The empty last
  // argument shows that a progress callback is optional.
  const Subscription download = LoadUtil::DownloadVideo(
      server.Url("/video"), "../s1e1.mp4", [this](bool) { outcome = "downloaded"; },
      [this](const std::string& message) { outcome = message; }, {});
  RunUntil([this] { return !outcome.empty(); });
  EXPECT_EQ(outcome, Tr("DownloaderArbitraryError"));
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "s1e1.mp4"));
}

TEST_F(LoadUtilTest, ACancelledDownloadCallsNobodyAndLeavesNoFile) {
  server.Answer("/video", {.body = "half a video", .ending = Reply::Ending::Stall});
  Subscription download = StartDownload(server.Url("/video"));
  // Waits until part of the body has arrived, so that the cancellation hits a download under way.
  // Checking the outcome as well ends the loop if the download fails early.
  while (progress == 0 && outcome.empty()) {
    device->http.Drain(0.001);
    RunFrames();
  }
  download.Dispose();
  // Leaves room for a late callback, which would fill outcome.
  RunFrames(5);
  EXPECT_EQ(outcome, "");
  EXPECT_THAT(dataFolder.Names(), IsEmpty());
}

TEST_F(LoadUtilTest, ABundledVideoIsCopiedEvenOffline) {
  options.offline = true;
  UseOwnAssets().Write("Cartoons/s1e1.mp4", "video");
  // The missing asset has to be tried first: both calls save to s1e1.mp4, and once that exists the
  // answer would be "was there".
  EXPECT_EQ(Download("asset:Cartoons/gone"), Tr("DownloaderArbitraryError"));
  // The address has no extension; the .mp4 of the bundled file is added by the loader.
  EXPECT_EQ(Download("asset:Cartoons/s1e1"), "downloaded");
  EXPECT_EQ(dataFolder.Read("s1e1.mp4"), "video");
}

}  // namespace
}  // namespace plumopal
