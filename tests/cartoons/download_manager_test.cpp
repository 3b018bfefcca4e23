/*
 * Drives the download queue from the cells of the cartoon room through real HTTP transfers against
 * a loopback server. A test first changes replies, free space or files where it needs to, then
 * queues cells and runs frames until the queue is idle. The outcome is read back from the cells'
 * icons, the files in the data folder, the analytics log, the error popup and the server's list of
 * requests. Episodes are numbered from 1 throughout, while the lists they come from start at 0.
 */
#include "cartoons/download_manager.h"

#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/cartoons_wnd.h"
#include "core/ui/localization.h"
#include "scenes/cartoons/cartoons.h"
#include "support/cartoon_catalogue.h"
#include "support/core_test.h"
#include "support/loopback_server.h"

namespace plumopal::test {
namespace {

using LocalizationUtil::Tr;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t kMebibyte = 1 << 20;

/// The cartoon room's real cells, whose episodes are downloaded from a loopback server at "/s1eN.mp4".
class DownloadManagerTest : public CoreTest {
 protected:
  // The backend's address and the settings reply have to be in place before StartCore, because the
  // catalogue that fills the room comes from that reply.
  void SetUp() override {
    options.backend = server.Url();
    server.Answer("/settings", {.body = ModelWithEpisodes(options.assetFolder, [this](const std::string& id) {
                                  const std::string url = server.Url("/" + id + ".mp4");
                                  // Both addresses of an episode lead to the same path, so one
                                  // Serve call decides what either of them yields.
                                  return EpisodeAddresses{url, url};
                                })});
    // The bodies differ, so a file's text tells which transfer wrote it: s1e2.mp4 must hold
    // "episode 2".
    for (int episode = 1; episode <= 5; ++episode) Serve(episode, {.body = "episode " + std::to_string(episode)});
    StartCore();
    Scene().AddChild("CartoonsWnd", BuildCartoonsWindow);
    // TryInstance comes first because the window may not exist yet in the early frames; Instance
    // is reached only once it does. Five cells match the five replies above.
    ASSERT_TRUE(RunUntil([] { return CartoonsWnd::TryInstance() && CartoonsWnd::Instance().Cartoons().size() == 5; }));
  }

  // A test that calls this again for an episode counts on the new reply taking the place of the
  // one from SetUp.
  void Serve(int episode, Reply reply) { server.Answer(Path(episode), std::move(reply)); }
  static std::string Path(int episode) { return "/s1e" + std::to_string(episode) + ".mp4"; }
  static std::string File(int episode) { return "s1e" + std::to_string(episode) + ".mp4"; }

  // Episode 1 sits at index 0. A number outside 1 to 5 makes at() throw instead of reading past
  // the list.
  static CartoonPreview& Cell(int episode) { return *CartoonsWnd::Instance().Cartoons().at(episode - 1); }
  static DownloadManager& Manager() { return DownloadManager::Instance(); }
  // Queues in the order given and runs no frame between the calls, so the cells are all in the
  // queue before the test goes on.
  static void Queue(std::initializer_list<int> episodes) {
    for (const int episode : episodes) Manager().QueuedDownload(Cell(episode));
  }

  static bool Shows(int episode, const char* part) { return Cell(episode).Owner().Find(part).IsActive(); }
  // True for the running download and for a cell that still waits its turn, as both show the
  // indicator in place of the download icon.
  static bool IsLoading(int episode) {
    return Shows(episode, "loaderIndicator") && !Shows(episode, "cloudDownloadImage");
  }
  static bool IsDownloaded(int episode) { return Shows(episode, "cloudCheck") && !Shows(episode, "loaderIndicator"); }

  // QueueCount leaves out the running download: with three cells queued it is 2. Either check
  // alone would therefore end the wait too early.
  bool AwaitIdle() {
    return RunUntil([] { return !Manager().IsDownloading() && Manager().QueueCount() == 0; });
  }

  /// What the queue told analytics, in order: "started s1e1", "success s1e1 False", "failed s1e2: reason".
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    std::istringstream lines(dataFolder.Read("analytics-1.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json report = nlohmann::json::parse(line);
      const std::string event = report.value("event", "");
      constexpr std::string_view kPrefix = "cartoon_download_";
      // Other events share the log and are skipped. Of a matching name only the end is kept, so
      // "cartoon_download_started" becomes "started".
      if (!event.starts_with(kPrefix)) continue;
      const nlohmann::json& parameters = report["parameters"];
      std::string text = event.substr(kPrefix.size()) + " " + parameters["cartoon"].get<std::string>();
      // The two optional parameters are looked up with contains first, because operator[] on a
      // const JSON object requires the key to exist.
      if (parameters.contains("file_already_exist")) text += " " + parameters["file_already_exist"].get<std::string>();
      if (parameters.contains("reason")) text += ": " + parameters["reason"].get<std::string>();
      reports.push_back(text);
    }
    return reports;
  }

  /// The data folder without the analytics files.
  std::vector<std::string> Files() const {
    std::vector<std::string> names = dataFolder.Names();
    // Matches ".mp4" anywhere in the name, not just at its end, so a leftover such as
    // "s1e1.mp4.part" would be listed and fail a test too.
    std::erase_if(names, [](const std::string& name) { return name.find(".mp4") == std::string::npos; });
    return names;
  }

  // The popup is no child of the manager's object but is found through its parent.
  static bool ShowsError() { return DownloadManager::Instance().Owner().Parent()->Find("errorPopup").IsActive(); }
  static std::string ErrorText() {
    return DownloadManager::Instance().Owner().Parent()->Find("errorText").Get<Text>()->Value();
  }

  // Each test has a server of its own, which exists before SetUp asks for its address, so no
  // request of another test is ever counted.
  LoopbackServer server;
};

TEST_F(DownloadManagerTest, CellsQueuedInARowDownloadOneAfterAnotherEachLoadingFromTheStart) {
  // The order differs from the catalogue's, so a queue that sorted its cells by episode would fail
  // below.
  Queue({2, 1, 3});
  for (const int episode : {2, 1, 3}) EXPECT_TRUE(IsLoading(episode)) << episode;
  // No frame has run yet: the first QueuedDownload call makes its cell the current one at once,
  // and the other two wait.
  EXPECT_EQ(Manager().CurrentCartoon(), &Cell(2));
  EXPECT_EQ(Manager().QueueCount(), 2);

  ASSERT_TRUE(AwaitIdle());
  std::vector<std::string> paths;
  for (const SeenRequest& request : server.Requests()) {
    if (request.path != "/settings" && request.path.ends_with(".mp4")) paths.push_back(request.path);
  }
  EXPECT_THAT(paths, ElementsAre(Path(2), Path(1), Path(3)));
  // Each success stands before the next start, which shows that the transfers do not overlap. The
  // requests above show their order alone.
  EXPECT_THAT(Reports(), ElementsAre("started s1e2", "success s1e2 False", "started s1e1", "success s1e1 False",
                                     "started s1e3", "success s1e3 False"));
  for (const int episode : {1, 2, 3}) {
    EXPECT_TRUE(IsDownloaded(episode)) << episode;
    EXPECT_EQ(dataFolder.Read(File(episode)), "episode " + std::to_string(episode));
  }
  EXPECT_FALSE(ShowsError());
}

TEST_F(DownloadManagerTest, AnEpisodeWhoseFileAppearedMeanwhileSucceedsWithoutATransfer) {
  std::vector<int> arrived;
  for (const int episode : {1, 2})
    Cell(episode).DownloadArrived.Subscribe(Cell(episode), [&arrived, episode] { arrived.push_back(episode); });
  Queue({1, 2});
  // Written after both cells were queued and while episode 1 is the current one, so the file has
  // to be noticed when the cell's turn comes, not when it is queued.
  dataFolder.Write(File(2), "copied in");
  ASSERT_TRUE(AwaitIdle());
  EXPECT_THAT(server.Requests(Path(2)), IsEmpty());
  // Episode 2 has no "started" line, since that is reported for a transfer alone; the "True" marks
  // a file that was already there.
  EXPECT_THAT(Reports(), ElementsAre("started s1e1", "success s1e1 False", "success s1e2 True"));
  EXPECT_THAT(arrived, ElementsAre(1)) << "the sound of a finished download is for a transfer alone";
  EXPECT_TRUE(IsDownloaded(2));
  EXPECT_EQ(dataFolder.Read(File(2)), "copied in");
}

TEST_F(DownloadManagerTest, EachFailureShowsItsTextLeavesNoFileAndTheQueueGoesOn) {
  // Four ways to fail: an error status, an empty body, a file of 3 MiB with 2 MiB free, and a
  // connection cut in the middle. Episode 5 keeps its reply from SetUp, whose few bytes still fit.
  Serve(1, {.status = 404, .body = "Not here"});
  Serve(2, {});
  Serve(3, {.body = std::string(3 * kMebibyte, 'v')});
  Serve(4, {.body = "half an episode", .ending = Reply::Ending::HangUp});
  device->data.SetFreeSpace(2 * kMebibyte);
  const std::string arbitrary = Tr("DownloaderArbitraryError");
  const std::string noData = Tr("DownloaderNoData");
  const std::string noRoom = Tr("DownloaderNotEnoughSpace");
  // A text equal to its key would mean that no translation was found, and the comparisons below
  // would then also accept an unlocalised popup.
  ASSERT_NE(arbitrary, "DownloaderArbitraryError") << "the texts are localised";

  Queue({1, 2, 3, 4, 5});
  // Stops as soon as the first cell gives up its place, so that the popup is seen for episode 1
  // and not just after the whole queue.
  ASSERT_TRUE(RunUntil([] { return Manager().CurrentCartoon() != &Cell(1); }));
  EXPECT_TRUE(ShowsError());
  EXPECT_EQ(ErrorText(), arbitrary);
  ASSERT_TRUE(AwaitIdle());

  // The reasons reported are the same localised texts that the popup shows. Episode 3 has a
  // "started" line too, so the lack of room ends a download that has already begun.
  EXPECT_THAT(Reports(), ElementsAre("started s1e1", "failed s1e1: " + arbitrary, "started s1e2",
                                     "failed s1e2: " + noData, "started s1e3", "failed s1e3: " + noRoom, "started s1e4",
                                     "failed s1e4: " + arbitrary, "started s1e5", "success s1e5 False"));
  // Episode 5 succeeded after this failure, so a success leaves the text as it was.
  EXPECT_EQ(ErrorText(), arbitrary) << "the last failure's";
  EXPECT_THAT(Files(), ElementsAre(File(5)));
  for (const int episode : {1, 2, 3, 4}) {
    EXPECT_TRUE(Shows(episode, "cloudDownloadImage") && !Shows(episode, "loaderIndicator")) << episode;
  }
}

TEST_F(DownloadManagerTest, HaltingTheRunningDownloadStartsTheNextAtOnce) {
  // The stalled reply keeps episode 1 unfinished, so the cancel below meets a transfer that is
  // still running.
  Serve(1, {.body = std::string(kMebibyte, 'v'), .ending = Reply::Ending::Stall});
  Queue({1, 2});
  // Frames with short waits, as a long one would sit out the stall until the client gives up.
  for (int frame = 0; frame < 600 && server.Requests(Path(1)).empty(); ++frame) {
    device->http.Drain(0.01);
    RunFrames();
  }
  // The loop also ends after 600 frames without a request; this tells that case from the one the
  // test needs.
  ASSERT_THAT(server.Requests(Path(1)), testing::SizeIs(1));
  RunFrames();

  Cell(1).CancelDownload();
  // No frame runs between the cancel and these checks, so the call itself has to report the end of
  // episode 1 and start episode 2.
  EXPECT_EQ(Manager().CurrentCartoon(), &Cell(2));
  EXPECT_TRUE(Manager().IsDownloading());
  EXPECT_THAT(Reports(), ElementsAre("started s1e1", "failed s1e1: Download canceled", "started s1e2"));
  EXPECT_TRUE(Shows(1, "cloudDownloadImage") && !Shows(1, "loaderIndicator"));

  ASSERT_TRUE(AwaitIdle());
  EXPECT_THAT(Files(), ElementsAre(File(2)));
  EXPECT_FALSE(ShowsError()) << "a cancel is no failure for the player";
}

TEST_F(DownloadManagerTest, CancellingAWaitingCellWithdrawsThatCellAlone) {
  Queue({1, 2, 3});
  // The same call as for a running download, but here the cell has not had its turn, so the
  // current download must not be touched.
  Cell(2).CancelDownload();
  EXPECT_EQ(Manager().CurrentCartoon(), &Cell(1));
  EXPECT_TRUE(Manager().IsDownloading());
  EXPECT_TRUE(IsLoading(1));
  EXPECT_TRUE(IsLoading(3));
  EXPECT_TRUE(Shows(2, "cloudDownloadImage") && !Shows(2, "loaderIndicator"));

  ASSERT_TRUE(AwaitIdle());
  EXPECT_THAT(server.Requests(Path(2)), IsEmpty());
  // Episode 2 leaves no line at all: a cell withdrawn while waiting reports neither a start nor a
  // failure, unlike a running download, which reports "Download canceled".
  EXPECT_THAT(Reports(), ElementsAre("started s1e1", "success s1e1 False", "started s1e3", "success s1e3 False"));
  EXPECT_THAT(Files(), ElementsAre(File(1), File(3)));
  EXPECT_TRUE(Shows(2, "cloudDownloadImage") && !Shows(2, "cloudCheck"));
}

}  // namespace
}  // namespace plumopal::test
