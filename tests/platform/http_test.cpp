/*
 * Sends real requests to a loopback server and checks what the client makes of each answer. Start
 * returns a transfer, Drain drives the requests until they finish or time runs out, and the
 * response then carries a body or the kind of failure. A body can also stream into a file
 * replacement, which appears in the folder only once committed.
 */
#include "platform/http.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/desktop/disk_folder.h"
#include "platform/headless/headless_http.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace plumopal::platform {
namespace {

using test::Reply;
using testing::IsEmpty;
using testing::SizeIs;

/// Longer than any test may take, so that a busy machine decides no outcome.
constexpr double kPatienceSeconds = 120;

// The client is declared last and so destroyed first, while the server and the folder are still
// there.
class HttpTest : public testing::Test {
 protected:
  // Returns once the transfer is done. Draining stops after the time limit, so a hanging request
  // fails the check instead of blocking the run.
  HttpResponse Fetch(HttpRequest request) {
    const auto transfer = http.Start(std::move(request));
    http.Drain(kPatienceSeconds);
    EXPECT_TRUE(transfer->IsDone());
    return transfer->Response();
  }

  std::shared_ptr<FileReplacement> Sink() { return folder.BeginReplace("video", FileAccess::Everyone); }

  const std::string video = std::string(1 << 20, 'v');
  test::TempFolder temp;
  DiskFolder folder{temp.Path()};
  test::LoopbackServer server;
  HeadlessHttp http{false};
};

TEST_F(HttpTest, AGetFollowsRedirectsAndGivesTheLastAnswer) {
  // The first answer's headers must not leak into the result: "stale" is replaced and Location is
  // gone.
  server.Answer("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/new?a=1"}, {"ETag", "stale"}}});
  server.Answer("/new", {.body = "hello", .headers = {{"ETag", "\"7\""}}});

  const HttpResponse response = Fetch({.url = server.Url("/old"), .headers = {{"token", "abc"}}});

  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "hello");
  // Header names are matched without regard to case.
  EXPECT_EQ(response.Header("ETAG"), "\"7\"");
  EXPECT_EQ(response.Header("Location"), std::nullopt);
  EXPECT_EQ(server.Requests("/old").at(0).Header("token"), "abc");
  EXPECT_EQ(server.Requests("/new").at(0).query, "a=1");
}

TEST_F(HttpTest, ADetachedPostArrivesWithoutAnyonePolling) {
  // Many clients turn a POST into a GET on a 301; here the method and the body must survive the
  // redirect.
  server.Answer("/old", {.status = 301, .headers = {{"Location", "/profile"}}});
  // The length is given because the text would otherwise end at the zero byte.
  const std::string body("a\0b", 3);
  // The handle is a temporary, and dropping one cancels its request, as the last test shows.
  // Detach lets the request go on without it.
  http.Start({.url = server.Url("/old"), .method = HttpMethod::Post, .body = body})->Detach();

  while (http.RequestsUnderWay() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  ASSERT_THAT(server.Requests("/profile"), SizeIs(1));
  EXPECT_EQ(server.Requests("/profile")[0].method, "POST");
  EXPECT_EQ(server.Requests("/profile")[0].body, body);
}

TEST_F(HttpTest, EachFailureHasItsKind) {
  temp.Write("secret", "secret");
  const std::string fileUrl = "file://" + (temp.Path() / "secret").string();
  server.Answer("/unchanged", {.status = 304});
  // A redirect must not reach a scheme that a direct request may not use. It counts as a Network
  // failure, the direct request as Invalid.
  server.Answer("/toFile", {.status = 302, .headers = {{"Location", fileUrl}}});
  server.Answer("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
  server.Answer("/cut", {.body = video, .ending = Reply::Ending::HangUp});
  server.Answer("/stall", {.body = video, .ending = Reply::Ending::Stall});
  server.Answer("/silent", {.ending = Reply::Ending::Silent});
  server.Answer("/large", {.body = video});
  // 304 counts as success, since nothing changed is a valid answer. The limit one byte below the
  // body's size gives Storage, and a line break inside a header value is refused because it would
  // start a header of its own.
  const std::pair<HttpRequest, HttpError> cases[] = {
      {{.url = server.Url("/unchanged")}, HttpError::None},
      {{.url = server.Url("/missing")}, HttpError::Status},
      {{.url = "http://127.0.0.1:1/"}, HttpError::Network},
      {{.url = server.Url("/toFile")}, HttpError::Network},
      {{.url = server.Url("/circle")}, HttpError::Network},
      {{.url = server.Url("/cut")}, HttpError::Network},
      {{.url = server.Url("/stall"), .stallSeconds = 0.1}, HttpError::Network},
      {{.url = server.Url("/silent"), .stallSeconds = 0.1}, HttpError::Network},
      {{.url = server.Url("/large"), .maxBodyBytes = video.size() - 1}, HttpError::Storage},
      {{.url = fileUrl}, HttpError::Invalid},
      {{.url = "/settings"}, HttpError::Invalid},
      {{.url = server.Url("/large"), .headers = {{"If-None-Match", "1\r\nEvil: 1"}}}, HttpError::Invalid},
  };
  for (const auto& [request, error] : cases) {
    SCOPED_TRACE(request.url);
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.error, error);
    EXPECT_EQ(response.errorText.empty(), response.Ok());
    // Holds for the cut and stalled answers too: a partial body is not handed out.
    EXPECT_TRUE(response.body.empty());
  }
}

TEST_F(HttpTest, OfflineFailsAtOnce) {
  http.SetOffline(true);
  const auto transfer = http.Start({.url = server.Url("/settings")});
  // Done straight after Start, with no Drain in between.
  ASSERT_TRUE(transfer->IsDone());
  EXPECT_EQ(transfer->Response().error, HttpError::Network);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpTest, ADownloadStreamsToItsSinkAndAnErrorPageDoesNot) {
  server.Answer("/video", {.body = video});
  server.Answer("/busy", {.status = 503, .body = "try later"});
  const auto sink = Sink();

  // The error page lands in the response and leaves the sink untouched, so the same sink can take
  // the next download.
  EXPECT_EQ(Fetch({.url = server.Url("/busy"), .sink = sink}).body, "try later");
  // The limit of 1 byte covers bodies held in memory; one that streams to a sink may be larger.
  const HttpResponse response = Fetch({.url = server.Url("/video"), .maxBodyBytes = 1, .sink = sink});

  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.receivedBytes, video.size());
  // Committing is left to the owner of the sink; the finished transfer does not do it.
  ASSERT_TRUE(sink->Commit());
  EXPECT_TRUE(temp.Read("video") == video);
}

TEST_F(HttpTest, AFullDiskFailsTheDownload) {
  server.Answer("/video", {.body = video});
  const test::LogCapture log;
  // Half of the video fits, so the failure comes in the middle of the download.
  const test::FileSizeLimit limit(video.size() / 2);
  EXPECT_EQ(Fetch({.url = server.Url("/video"), .sink = Sink()}).error, HttpError::Storage);
  EXPECT_THAT(temp.Names(), IsEmpty());
}

TEST_F(HttpTest, CancellingHalfWayLeavesNothingBehind) {
  server.Answer("/video", {.body = video, .ending = Reply::Ending::Stall});
  // The transfer gets the only handle to the sink. The long stall limit keeps the client from
  // giving up before the test cancels.
  auto transfer = http.Start({.url = server.Url("/video"), .stallSeconds = kPatienceSeconds, .sink = Sink()});
  while (transfer->Progress() < 0.5f && !transfer->IsDone()) http.Drain(0.001);
  // The server stops after half the body: 524,288 of 1,048,576 bytes.
  EXPECT_EQ(transfer->Progress(), 0.5f);
  EXPECT_EQ(http.RequestsUnderWay(), 1);

  // Dropping the transfer cancels the request and releases the uncommitted file with it.
  transfer.reset();

  EXPECT_EQ(http.RequestsUnderWay(), 0);
  EXPECT_THAT(temp.Names(), IsEmpty());
}

}  // namespace
}  // namespace plumopal::platform
