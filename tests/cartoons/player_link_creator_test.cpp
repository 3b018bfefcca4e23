/*
 * Checks the choice among a video's streams as a plain function, then the search for a link built
 * on it, first as a direct call and then as a routine that waits for a worker. The device's stream
 * source answers from what a test has served, so no network is involved. Failures come back as an
 * empty optional, with the cause left in the log.
 */
#include "cartoons/player_link_creator.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/time/routine.h"
#include "engine/time/worker.h"
#include "cartoons/stream_choice.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using platform::MuxedStream;
using testing::HasSubstr;

constexpr auto kEpisode = "https://videos.example/watch?v=abcdefghijk";

TEST(StreamChoice, TakesTheBestMp4AndTheFirstListedAmongEquals) {
  // The last field of a stream is its url, used here as a label that tells which entry was chosen.
  const struct {
    std::vector<MuxedStream> streams;
    std::optional<std::string> chosen;
  } cases[] = {
      {{{"mp4", 360, "360"}, {"mp4", 720, "720"}, {"webm", 1080, "webm"}}, "720"},
      {{{"mp4", 480, "first"}, {"mp4", 240, "low"}, {"mp4", 480, "second"}}, "first"},
      {{{"webm", 720, "webm"}, {"3gp", 144, "3gp"}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& choice : cases) {
    // The format counts before the quality: webm at 1080 loses to mp4 at 720. Of two mp4 streams
    // at 480 the earlier one stays, so a later one has to be strictly better to replace it. With
    // no mp4 there is no choice at all.
    const std::optional<MuxedStream> stream = StreamChoice::WithHighestVideoQualitySupported(choice.streams);
    EXPECT_EQ(stream ? std::optional(stream->url) : std::nullopt, choice.chosen);
  }
}

class PlayerLinkCreatorTest : public EngineTest {
 protected:
  std::optional<std::string> FindLink(const std::string& address) { return FindPlayerLink(device->streams, address); }
};

TEST_F(PlayerLinkCreatorTest, AnyFailureGivesNoLinkAndOneLineNamingTheAddress) {
  // The three addresses fail at different points: this one is known but has no mp4 stream, the
  // second is not served, and the third is no web address.
  device->streams.Serve(kEpisode, {.muxed = {{"webm", 1080, "https://cdn.example/webm"}}});
  const std::string unknown = "https://videos.example/watch?v=zzzzzzzzzzz";

  for (const std::string& address : {std::string(kEpisode), unknown, std::string("file:///etc/passwd")}) {
    // Counted anew for each address, so a failure that logged twice, or not at all, cannot be
    // hidden by another one.
    const std::size_t before = log.Problems().size();
    EXPECT_EQ(FindLink(address), std::nullopt) << address;
    ASSERT_EQ(log.Problems().size(), before + 1) << address;
    EXPECT_THAT(log.Problems().back(), HasSubstr(address));
  }
  EXPECT_THAT(log.Problems().front(), HasSubstr("No supported streams in video '" + std::string(kEpisode) + "'"));
}

// The address is taken by value because the coroutine outlives the call that starts it, and a
// reference to a temporary would dangle after the co_await. The vector is a reference, so it has
// to outlive the routine.
Routine NoteLink(std::string address, std::vector<std::optional<std::string>>& links) {
  links.push_back(co_await PlayerLinkCreator().GetLink(std::move(address)));
}

TEST_F(PlayerLinkCreatorTest, TheLinkComesBackOnTheMainThread) {
  device->streams.Serve(kEpisode, {.muxed = {{"mp4", 360, "https://cdn.example/360"},
                                             {"mp4", 720, "https://cdn.example/720"},
                                             {"webm", 1080, "https://cdn.example/webm"}}});
  std::vector<std::optional<std::string>> links;
  const Subscription found = StartRoutine(NoteLink(kEpisode, links));
  const Subscription missing = StartRoutine(NoteLink("-x", links));
  while (AreWorkersBusy()) std::this_thread::yield();
  // The wait above runs no frame, so these two give the routines their chance to resume and add
  // their links.
  RunFrames(2);
  // The two searches may finish in either order.
  EXPECT_THAT(links, testing::UnorderedElementsAre("https://cdn.example/720", std::nullopt));
}

}  // namespace
}  // namespace plumopal::test
