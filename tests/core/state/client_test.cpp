/*
 * Checks a back-end client against a loopback server: the requests it sends, the values its
 * coroutines give and what it writes to the log. The fixture sets the server's address in the
 * options before it restarts the model, and a test that changes the options has to restart in the
 * same way. Await drives a coroutine by running the model until its result is there.
 */
#include "core/state/client.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/time/routine.h"
#include "support/loopback_server.h"
#include "support/model_test.h"

namespace plumopal {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Takes the task by value so that the coroutine's own frame holds it while suspended; a reference
// could outlive the caller's object.
template <class T>
Routine Store(Task<T> task, std::optional<T>* result) {
  result->emplace(co_await task);
}

class ClientTest : public test::ModelTest {
 protected:
  ClientTest() {
    options.backend = server.Url();
    Restart();
  }

  template <class T>
  T Await(Task<T> task) {
    // For an optional T this nests two optionals: the outer one says that the task has ended, even
    // when its value is nullopt.
    std::optional<T> result;
    const Subscription routine = StartRoutine(Store(std::move(task), &result));
    RunUntil([&result] { return result.has_value(); });
    return result.value();
  }

  test::LoopbackServer server;
};

TEST_F(ClientTest, EveryRequestCarriesTheSameTokenAlsoAfterARestart) {
  server.Answer("/users/index", {.body = "42"});
  EXPECT_EQ(Await(Client::GetIndexFromServer()), "42");
  const std::string token = Client::GetOrGenerateGUID();
  EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  Restart();
  // So that an identifier made anew would not be the same by the same seed.
  Random::Shared().Bits();
  // Neither send is awaited, so the requests are looked at only after Quit().
  Client::SendProfileToServer(R"({"level":2})");
  Client::SendInventoryToServer(R"({"food":[]})");
  Quit();
  EXPECT_EQ(server.Requests("/users/profile").at(0).body, R"({"level":2})");
  EXPECT_EQ(server.Requests("/users/inventory").at(0).method, "POST");
  for (const test::SeenRequest& request : server.Requests()) {
    EXPECT_EQ(request.Header("token"), token);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
  }
}

TEST_F(ClientTest, AnEmptyAnswerIsNothingAndAFailureIsReportedToo) {
  server.Answer("/users/index", {});
  EXPECT_EQ(Await(Client::GetIndexFromServer()), std::nullopt);
  EXPECT_THAT(log.Problems(), IsEmpty());

  server.Answer("/users/country", {.status = 404, .body = "Not here"});
  EXPECT_EQ(Await(Client::GetCountryFromServer()), "");
  EXPECT_THAT(log.Problems(),
              testing::ElementsAre("Error web request [" + server.Url("/users/country") + ", HTTP 404]"));
  // The analytics text has a space before the comma, unlike the log line above.
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"), HasSubstr("/users/country , HTTP 404]"));
}

TEST_F(ClientTest, APostsAnswerIsLoggedButNeverTheTokenNorThePushToken) {
  const std::string token = Client::GetOrGenerateGUID();
  // The answer repeats both secrets; cutting them out leaves "Who is  at ?", with two spaces in a
  // row.
  server.Answer("/users/profile", {.status = 400, .body = "Who is " + token + " at device-7f3a?"});
  Client::SendProfileToServer(R"({"deviceToken": "device-7f3a"})");
  // Saving the new token is logged too, by its checksum.
  RunUntil([this] {
    return std::ranges::any_of(log.Lines(), [](const std::string& line) { return line.starts_with("Response"); });
  });
  EXPECT_THAT(log.Lines(), testing::Contains("Response: Who is  at ?"));
  EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::AnyOf(HasSubstr(token), HasSubstr("device-7f3a")))));
}

TEST_F(ClientTest, WithoutABackendItSaysSoOnceAndAsksNobody) {
  options.backend.clear();
  Restart();
  Client::SendProfileToServer("{}");
  EXPECT_EQ(Await(Client::GetIndexFromServer()), std::nullopt);
  EXPECT_EQ(Await(Client::GetCountryFromServer()), "");
  RunFrames(2);
  // Three calls were made, yet ElementsAre with one matcher allows exactly one line.
  EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("No back-end")));
}

}  // namespace
}  // namespace plumopal
