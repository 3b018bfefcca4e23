/*
 * Turns a line of text into a call on the driver and the outcome into JSON. The line is split into
 * a name and words, the name is looked up in a table that also limits the number of words, and the
 * entry's function acts on a Call, adding to its reply. A DriverError from any of these steps
 * becomes a reply with ok set to false, so the next command can still run.
 */
#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/system/application.h"
#include "drive/bench.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "drive/monkey.h"
#include "drive/targets.h"

namespace plumopal::drive {
namespace {

using Json = nlohmann::ordered_json;

/// One command being carried out.
struct Call {
  /// The argument as a count of seconds or frames, or `absent` when it was left out.
  double Number(std::size_t index, double absent = 0) const {
    // Every accepted number fits an int, as Benchmark's cast needs.
    constexpr double kLargest = 2e9;
    if (index >= words.size()) return absent;
    const std::string& word = words[index];
    // from_chars leaves the number alone when it cannot parse or represent the word, so "abc" and
    // "1e999" stay at -1 and are refused. For "1.5s" the end points at the s, which is refused as
    // well.
    double number = -1;
    const char* end = std::from_chars(word.data(), word.data() + word.size(), number).ptr;
    const bool isUsable = number >= 0 && number <= kLargest;  // False for a NaN too.
    if (*end != '\0' || !isUsable) throw DriverError("not a usable number: " + word);
    return number;
  }

  Driver& driver;
  std::vector<std::string> words;
  // Starts as a success. After an error it is dropped with the Call, so no half-filled reply gets
  // out.
  Json reply{{"ok", true}};
};

struct Command {
  std::size_t fewestWords;
  std::size_t mostWords;
  // A plain function pointer: lambdas without captures convert to it, and so do the named
  // functions above the table.
  void (*run)(Call&);
};

void Say(Call& call) {
  if (!call.driver.Device().microphone.SayFile(call.words[0])) throw DriverError("cannot read " + call.words[0]);
}

void Targets(Call& call) {
  // Set before the loop, so that a screen without targets gives an empty list and not a missing
  // key. Nothing else may be added to the reply while the reference is in use, as that could move
  // its elements.
  Json& list = call.reply["targets"] = Json::array();
  for (const Target& target : ListTargets()) {
    list.push_back({{"name", target.name},
                    {"x", std::lround(target.center.x)},
                    {"y", std::lround(target.center.y)},
                    {"width", std::lround(target.size.x)},
                    {"height", std::lround(target.size.y)}});
  }
}

void Monkey(Call& call) {
  // Drops the scenes of earlier commands. The set starts again with the active scene, so the place
  // where the play began is still reported.
  call.driver.TakeVisitedScenes();
  const RandomPlay play = PlayAtRandom(call.driver, call.Number(0));
  call.reply["played"] = play.played;
  call.reply["away"] = play.away;
  call.reply["scenes"] = call.driver.TakeVisitedScenes();
}

void Benchmark(Call& call) {
  // The cast cuts off fractions, so 2.7 means 2 frames; for 0 Bench still runs one.
  const BenchResult result = Bench(call.driver, static_cast<int>(call.Number(0)));
  call.reply["logic_ms"] = {{"p50", result.logic.p50}, {"p99", result.logic.p99}};
  call.reply["frame_ms"] = {{"p50", result.frame.p50}, {"p99", result.frame.p99}};
  call.reply["floor_ms"] = result.floor.p50;
  call.reply["draw_calls"] = result.drawCalls;
  call.reply["triangles"] = result.triangles;
}

// The two numbers are the fewest and the most words after the name. For drag, {2, 3} makes the
// third word, the seconds, optional, with 0.5 in its place.
const std::map<std::string, Command> kCommands{
    {"wait", {1, 1, [](Call& c) { c.driver.Wait(c.Number(0)); }}},
    {"until", {1, 2, [](Call& c) { c.driver.WaitForScene(c.words[0], c.Number(1, 60)); }}},
    {"open", {1, 1, [](Call& c) { c.driver.Open(c.words[0]); }}},
    {"tap", {1, 1, [](Call& c) { c.driver.Tap(c.words[0]); }}},
    {"drag", {2, 3, [](Call& c) { c.driver.Drag(c.words[0], c.words[1], c.Number(2, 0.5)); }}},
    {"press", {1, 1, [](Call& c) { c.driver.Press(c.words[0]); }}},
    {"move", {1, 2, [](Call& c) { c.driver.Move(c.words[0], c.Number(1, 0.5)); }}},
    {"release", {0, 0, [](Call& c) { c.driver.Release(); }}},
    {"key", {1, 1, [](Call& c) { c.driver.Key(c.words[0]); }}},
    {"say", {1, 1, Say}},
    {"link", {1, 1, [](Call& c) { c.reply["taken"] = c.driver.Link(c.words[0]); }}},
    {"background", {0, 0, [](Call& c) { c.driver.Background(); }}},
    {"foreground", {0, 1, [](Call& c) { c.driver.Foreground(c.Number(0)); }}},
    {"shot", {1, 1, [](Call& c) { c.driver.Shot(c.words[0]); }}},
    {"targets", {0, 0, Targets}},
    {"state", {0, 0, [](Call& c) { c.reply.update(GameState()); }}},
    {"monkey", {1, 1, Monkey}},
    {"bench", {1, 1, Benchmark}},
    {"quit", {0, 0, [](Call&) { Application::Quit(); }}},
};

Json Answer(Driver& driver, const std::string& line) {
  std::istringstream text(line);
  std::string name;
  text >> name;
  Call call{driver};
  // A word in double quotes may hold spaces: tap "Play now" gives one word, where the bare text
  // would give two and be refused.
  for (std::string word; text >> std::quoted(word);) call.words.push_back(word);

  const auto entry = kCommands.find(name);
  if (entry == kCommands.end()) throw DriverError("unknown command \"" + name + "\"");
  const Command& command = entry->second;
  // The commands index their required words unchecked and rely on this test.
  if (call.words.size() < command.fewestWords || call.words.size() > command.mostWords) {
    throw DriverError("wrong number of arguments for " + name);
  }
  command.run(call);
  // A member is not moved from implicitly on return, so without std::move the reply would be
  // copied.
  return std::move(call.reply);
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json reply;
  try {
    reply = Answer(driver, line);
  } catch (const DriverError& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Taken after a failure as well, or these sounds would turn up in the next command's reply.
  if (std::vector<std::string> sounds = driver.TakeSounds(); !sounds.empty()) reply["sounds"] = std::move(sounds);
  // An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced, where the default
  // would throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace plumopal::drive
