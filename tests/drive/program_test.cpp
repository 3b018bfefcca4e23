/*
 * Runs the built driver program as a child process, feeds it commands and checks its replies,
 * which come as one JSON value per line. Drive gives each run a new data folder and expects exit
 * code 0, so the runs share no saved state and can be compared by seed alone.
 */
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "meta/tutorial/main_tutorial.h"
#include "support/child_process.h"

namespace plumopal::test {
namespace {

/// Runs the real `plumopal-drive` on a new data folder and gives its replies.
std::vector<nlohmann::json> Drive(const std::string& commands, const std::string& seed = "7",
                                  const std::vector<std::string>& options = {}) {
  // Lives until the function returns, and so outlasts the child process that uses it.
  const TempFolder data;
  std::vector<std::string> arguments{
      BuiltProgram("plumopal-drive"), "--data-dir", data.Path(), "--size", "480x270", "--seed", seed};
  arguments.insert(arguments.end(), options.begin(), options.end());
  ChildProcess program(arguments, commands);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  std::vector<nlohmann::json> replies;
  std::istringstream lines(program.Output());
  // parse throws on a line that is not JSON, so stray output fails the test.
  for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line));
  return replies;
}

TEST(DriverProgram, TheSameSeedAndCommandsGiveTheSamePicture) {
  const TempFolder shots;
  const auto play = [&shots](const char* name, const std::string& seed) {
    // The space in the file names is why the shot command puts the path in quotes.
    const std::string file = shots.Path() / name;
    for (const nlohmann::json& reply : Drive(fmt::format("monkey 30\nshot \"{}\"\n", file), seed)) {
      EXPECT_TRUE(reply["ok"]) << reply;
    }
    return shots.Read(name);
  };
  const std::string first = play("first run.png", "7");
  // Comparing inside EXPECT_TRUE keeps the image bytes out of the failure message.
  EXPECT_TRUE(first == play("second run.png", "7"));
  // A different picture for another seed shows that the seed matters; a blank image would pass the
  // check above.
  EXPECT_FALSE(first == play("other seed.png", "8"));
}

TEST(DriverProgram, ABadCommandIsAnsweredAndTheRunGoesOn) {
  const std::vector<std::string> bad{"dance",      "wait",          "wait -1",           "wait soon",  "tap nothing",
                                     "open Attic", "until Attic 1", "shot /no/such.png", "say no.wav", "tap \xff"};
  std::string commands;
  for (const std::string& command : bad) commands += command + "\n";
  // The state after quit must stay unanswered, so two replies are expected beyond those to the bad
  // commands.
  const std::vector<nlohmann::json> replies = Drive(commands + "state\nquit\nstate\n");

  ASSERT_EQ(replies.size(), bad.size() + 2);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_FALSE(replies[i]["ok"]) << bad[i];
    EXPECT_TRUE(replies[i].contains("error")) << bad[i];
  }
  // The reply to the first state command: the unknown names tried before it are errors of the
  // commands and are not recorded as missing.
  EXPECT_EQ(replies[bad.size()]["missing"], nlohmann::json::array());
}

TEST(DriverProgram, AReturningPlayerStartsAtTheirLevelPastTheTutorial) {
  const nlohmann::json state = Drive("wait 5\nstate\n", "7", {"--returning-player", "20"}).back();

  EXPECT_EQ(state["level"], 20);
  EXPECT_EQ(state["coins"], 3000);
  EXPECT_EQ(state["tutorial"], static_cast<int>(EMainTutorial::DONE));
  EXPECT_EQ(state["missing"], nlohmann::json::array());
}

TEST(DriverProgram, EachReplyTellsOfTheSoundsThatStartedWhileItRan) {
  const std::vector<nlohmann::json> replies =
      Drive("wait 6\ntap profileBtn\nstate\n", "7", {"--returning-player", "20"});

  ASSERT_EQ(replies.size(), 3U);
  EXPECT_TRUE(replies[0].contains("sounds")) << "the start has its music";
  EXPECT_EQ(replies[1]["sounds"], nlohmann::json::array({"Sounds/Ui/tap", "Sounds/Ui/window_open"}));
  // A reply without new sounds leaves the key out; it does not give an empty list.
  EXPECT_FALSE(replies[2].contains("sounds")) << "no frame ran, and the earlier ones were told already";
}

}  // namespace
}  // namespace plumopal::test
