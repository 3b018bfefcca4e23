/*
 * Runs web requests against a local server and checks how answers, cancelling and quitting behave.
 * Draining the device's HTTP side moves the transfer, while running frames lets the routine see
 * progress and the answer, so waiting for a share of the body needs both in turn.
 */
#include "engine/system/web.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace plumopal {
namespace {

class WebTest : public test::EngineTest {
 protected:
  Routine Download(std::string path) {
    const platform::HttpRequest request{.url = server.Url(path), .stallSeconds = 120};
    // The callback writes into the fixture, which must outlive the routine.
    response = co_await Web::Fetch(request, [this](float share) { progress = share; });
  }

  void RunUntilProgressIs(float share) {
    // Stops at a response too, or a share that was passed over would keep it looping.
    while (progress != share && !response) {
      device->http.Drain(0.001);
      RunFrames();
    }
  }

  test::LoopbackServer server;
  std::optional<platform::HttpResponse> response;
  float progress = 0;
};

TEST_F(WebTest, ARoutineGoesOnWithTheAnswer) {
  server.Answer("/country", {.body = "SE"});
  const Subscription download = StartRoutine(Download("/country"));
  // The transfer is finished here, but the routine goes on only in the next frame.
  device->http.Drain(120);
  EXPECT_FALSE(response);
  RunFrames();
  EXPECT_EQ(response.value().body, "SE");
  EXPECT_EQ(progress, 1);
}

TEST_F(WebTest, EndingTheRoutineCancelsItsRequest) {
  server.Answer("/video", {.body = "1234", .ending = test::Reply::Ending::Stall});
  Subscription download = StartRoutine(Download("/video"));
  RunUntilProgressIs(0.5f);
  download.Dispose();
  RunFrames();
  EXPECT_EQ(device->http.RequestsUnderWay(), 0);
  EXPECT_FALSE(response);
}

TEST_F(WebTest, APostMadeJustBeforeQuittingArrives) {
  std::ignore = Web::Post({.url = server.Url("/profile"), .body = "{}"});
  Quit();
  ASSERT_THAT(server.Requests(), testing::SizeIs(1));
  EXPECT_EQ(server.Requests()[0].body, "{}");
}

}  // namespace
}  // namespace plumopal
