/*
 * Runs RunMonkeys against a scripted driver that crashes, hangs, quits or reports missing things
 * on cue, and then against the built one. The scripted cases pin the wording of each fault and
 * what stays on disk afterwards: a faulty run keeps its folder for replay, a good one leaves
 * nothing.
 */
#include "monkey_runs.h"

#include <fstream>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace plumopal::kills {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

MonkeyOptions Options(const test::TempFolder& temp, std::filesystem::path driver) {
  // 0.01 hours are 36 s, which makes two rounds of 18 s. With `monkey` and `state` in each round
  // and a final `quit`, that gives the 5 commands named in the expected faults.
  return {.driver = std::move(driver),
          .workFolder = temp.Path() / "work",
          .seeds = 2,
          .hours = 0.01,
          .jobs = 2,
          .hangSeconds = 1,
          .roundSeconds = 18};
}

/// A stand-in for the driver that answers its commands with `monkey`, `state` and then quits.
std::filesystem::path FakeDriver(const test::TempFolder& temp, const std::string& monkey, const std::string& state) {
  const std::filesystem::path script = temp.Path() / "driver";
  // The loop reads one command a line and ends when its input does, so a script that closes its
  // own input leaves with status 0. That is told as having quit, not as a crash.
  std::ofstream(script) << "#!/bin/sh\nwhile read command rest; do case $command in\n"
                        << "monkey) " << monkey << ";;\nstate) " << state << ";;\n"
                        << "quit) echo '{\"ok\":true}'; exit 0;;\nesac; done\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

TEST(MonkeyRunsTest, FindsCrashesHangsAndMissingThingsAndKeepsTheirRuns) {
  const std::string played = R"(echo '{"ok":true,"played":18.1,"away":50,"scenes":["Kitchen"]}')";
  const std::string fine = R"(echo '{"ok":true,"missing":[]}')";
  struct Case {
    std::string monkey;
    std::string state;
    std::string fault;  // empty: none
  };
  // Death by a signal shows as a negative status, so SIGSEGV gives -11. The scripts that die echo
  // their reply first, which is why one command counts as done. The sleep of 5 s outlasts the 1 s
  // allowed for a reply.
  const Case cases[] = {
      {played, fine},
      {played, R"(echo '{"ok":true,"missing":["sound Bark"]}')", R"(missing after 18 s of play: ["sound Bark"])"},
      {played + "; kill -SEGV $$", fine, "crashed with status -11 after 1 of 5 commands"},
      {played + "; exit 1", fine, "crashed with status 1 after 1 of 5 commands"},
      {played, "sleep 5", "hung: no reply for 1 s after 1 of 5 commands"},
      {R"(echo '{"ok":false,"error":"the game has quit"}')", fine, "command 1 failed"},
      {played + "; exec <&-", fine, "quit after 1 of 5 commands"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.monkey + " / " + each.state);
    const test::TempFolder temp;
    const MonkeyFigures figures = RunMonkeys(Options(temp, FakeDriver(temp, each.monkey, each.state)));

    // The checks below index both runs, so a wrong count must stop here.
    ASSERT_EQ(figures.runs.size(), 2u);
    // One new player and one advanced.
    EXPECT_EQ(figures.runs[0].level, 2);
    EXPECT_EQ(figures.runs[1].level, 0);
    for (const MonkeyRun& run : figures.runs) {
      if (each.fault.empty()) {
        EXPECT_THAT(run.fault, IsEmpty());
        EXPECT_DOUBLE_EQ(run.played, 2 * 18.1);
        // Both rounds report the kitchen, yet it is listed once.
        EXPECT_THAT(run.scenes, testing::ElementsAre("Kitchen"));
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "work" / ("seed-" + std::to_string(run.seed))));
      } else {
        EXPECT_THAT(run.fault, HasSubstr(each.fault));
        EXPECT_TRUE(std::filesystem::exists(run.kept / "replay.sh"));
        EXPECT_TRUE(std::filesystem::exists(run.kept / "data"));
      }
    }
    EXPECT_EQ(figures.Faults(), each.fault.empty() ? 0 : 2);
  }
}

TEST(MonkeyRunsTest, NewAndAdvancedPlayersPlayWithoutAFault) {
  const test::TempFolder temp;
  MonkeyOptions options = Options(temp, test::BuiltProgram("plumopal-drive"));
  // The limit of 1 s suits a script; the built driver may take far longer over a reply without
  // hanging.
  options.hangSeconds = 300;
  options.draw = true;
  const MonkeyFigures figures = RunMonkeys(options);

  EXPECT_EQ(figures.Faults(), 0) << Describe(figures);
  for (const MonkeyRun& run : figures.runs) EXPECT_GE(run.played, 36);
}

}  // namespace
}  // namespace plumopal::kills
