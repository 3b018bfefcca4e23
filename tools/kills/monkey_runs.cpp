/*
 * Writes one list of driver commands, plays it in a child process per seed on several threads, and
 * judges each run by its replies and by how the child ended. The threads share the command file, a
 * counter that hands out seeds and a list of results with one slot a seed. A run without a fault
 * has its folder deleted; a failed one keeps it, with a script that plays it again. The summary is
 * added up from the finished runs.
 */
#include "monkey_runs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "child_run.h"

namespace plumopal::kills {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::time_t kFirstStart = 1'803'859'200;  // 2027-03-01 00:00:00
constexpr std::time_t kHour = 3600;
constexpr int kLevels[] = {2, 5, 10, 20, 30};
/// Of a failed run's log, enough for the sanitizer's report and what led to it.
constexpr std::size_t kLogTail = 4 << 20;

/// A day apart, and at another hour of the day each, so that some start at night.
std::string StartTime(std::uint64_t seed) {
  // Steps of 31 hours move the time of day on by 7 hours a seed: seed 1 starts on 2027-03-02 at
  // 07:00, seed 2 on 2027-03-03 at 14:00. The remainder bounds the dates, so seeds 1000 apart
  // share a start.
  const std::time_t when = kFirstStart + static_cast<std::time_t>(seed % 1000) * (24 + 7) * kHour;
  std::tm parts{};
  gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

std::string Commands(const MonkeyOptions& options) {
  std::string commands;
  // Rounds up, so that a part of a round is played in full: 2 hours in rounds of 60 s make 120
  // rounds, which without drawing are 241 commands with the quit.
  const auto rounds = static_cast<long>(std::ceil(options.hours * 3600 / options.roundSeconds));
  for (long round = 0; round < rounds; ++round) {
    commands += fmt::format("monkey {}\n", options.roundSeconds);
    // The picture itself is not kept: drawing it is what decodes the textures and fills the atlases.
    if (options.draw) commands += "shot /dev/null\n";
    commands += "state\n";
  }
  return commands + "quit\n";
}

std::string Quote(const std::string& word) { return "'" + word + "'"; }

/// Reads the replies, one a command, into the run; false at the first fault.
bool ReadReplies(const std::string& replies, MonkeyRun& run, long& answered) {
  std::size_t start = 0;
  // Only a line that ends in a newline counts, so a reply cut short by the child's end is left out
  // and shows up as a missing answer.
  for (std::size_t end; (end = replies.find('\n', start)) != std::string::npos; start = end + 1) {
    // With exceptions off, text that is not JSON becomes a discarded value, which is no object and
    // so fails the command below.
    const auto reply = nlohmann::json::parse(replies.substr(start, end - start), nullptr, false);
    ++answered;
    if (!reply.is_object() || !reply.value("ok", false)) {
      run.fault = fmt::format("command {} failed: {}", answered, replies.substr(start, end - start));
      return false;
    }
    run.played += reply.value("played", 0.0);
    run.away += reply.value("away", 0.0);
    if (reply.contains("scenes")) {
      for (const auto& scene : reply["scenes"]) run.scenes.insert(scene.get<std::string>());
    }
    if (reply.contains("missing") && !reply["missing"].empty()) {
      run.fault = fmt::format("missing after {:.0f} s of play: {}", run.played, reply["missing"].dump());
      return false;
    }
  }
  return true;
}

MonkeyRun Play(const MonkeyOptions& options, const fs::path& commands, std::uint64_t seed) {
  MonkeyRun run{.seed = seed, .level = LevelOfSeed(seed), .start = StartTime(seed)};
  const fs::path folder = fs::absolute(options.workFolder) / fmt::format("seed-{}", seed);
  // Leftovers of an earlier run would give a new player a used data folder, and would make
  // copy_file below throw.
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  // The data folder's path has to stay at index 2, where the replay script puts a fresh folder.
  std::vector<std::string> arguments{options.driver.string(),
                                     "--data-dir",
                                     (folder / "data").string(),
                                     "--seed",
                                     std::to_string(seed),
                                     "--now",
                                     run.start};
  if (run.level > 0) arguments.insert(arguments.end(), {"--returning-player", std::to_string(run.level)});

  const Clock::time_point began = Clock::now();
  const Ending ending = RunChild(arguments, commands, {.silence = options.hangSeconds, .logTail = kLogTail});
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();

  long answered = 0;
  const long expected = std::count(std::istreambuf_iterator<char>(std::ifstream(commands).rdbuf()), {}, '\n');
  // A bad reply outranks the way the child ended, and a hang outranks the status. The count comes
  // last: it catches a child that exits with 0 before it has answered everything.
  if (ReadReplies(ending.replies, run, answered)) {
    if (ending.hung) {
      run.fault =
          fmt::format("hung: no reply for {} s after {} of {} commands", options.hangSeconds, answered, expected);
    } else if (ending.status != 0) {
      run.fault = fmt::format("crashed with status {} after {} of {} commands", ending.status, answered, expected);
    } else if (answered < expected) {
      run.fault = fmt::format("quit after {} of {} commands", answered, expected);
    }
  }
  if (run.fault.empty()) {
    fs::remove_all(folder);
    return run;
  }

  // Everything a replay needs: the same seed, start and commands on a fresh data folder.
  run.kept = folder;
  // RunMonkeys deletes the shared command file at its end, so the kept folder needs a copy.
  fs::copy_file(commands, folder / "commands");
  std::ofstream(folder / "log.txt") << ending.log;
  std::ofstream(folder / "replies.jsonl") << ending.replies;
  // Left out of Quote below, so that the shell runs mktemp anew at each replay.
  arguments[2] = "\"$(mktemp -d)\"";
  // The fault fits on one comment line, since replies are cut at newlines and dump() writes none
  // without an indent.
  std::string replay = "#!/bin/sh\n# " + run.fault + "\nexec";
  for (std::size_t at = 0; at < arguments.size(); ++at)
    replay += " " + (at == 2 ? arguments[at] : Quote(arguments[at]));
  replay += " < \"$(dirname \"$0\")/commands\"\n";
  std::ofstream(folder / "replay.sh") << replay;
  fs::permissions(folder / "replay.sh", fs::perms::owner_exec, fs::perm_options::add);
  return run;
}

std::string Hours(double seconds) { return fmt::format("{:.2f}", seconds / 3600); }

}  // namespace

int MonkeyFigures::Faults() const {
  return static_cast<int>(std::ranges::count_if(runs, [](const MonkeyRun& run) { return !run.fault.empty(); }));
}

// Odd seeds walk through the levels in turn: 1 gives 2, 3 gives 5, 9 gives 30, and 11 gives 2
// again.
int LevelOfSeed(std::uint64_t seed) {
  if (seed % 2 == 0) return 0;
  return kLevels[(seed / 2) % std::size(kLevels)];
}

MonkeyFigures RunMonkeys(const MonkeyOptions& options) {
  fs::create_directories(options.workFolder);
  const fs::path commands = fs::absolute(options.workFolder) / "commands";
  std::ofstream(commands) << Commands(options);

  MonkeyFigures figures;
  // Sized before the threads start, so that each writes its own slots without a lock and no slot
  // moves.
  figures.runs.resize(std::max(options.seeds, 0));
  std::atomic<int> next = 0;
  std::mutex printing;
  const Clock::time_point began = Clock::now();
  const auto isOver = [&] {
    return options.stopAfter > 0 && std::chrono::duration<double>(Clock::now() - began).count() >= options.stopAfter;
  };
  const auto work = [&] {
    // The time is checked before a number is drawn, so each seed that is taken is also played.
    for (int index; !isOver() && (index = next++) < options.seeds;) {
      MonkeyRun& run = figures.runs[index] = Play(options, commands, options.firstSeed + index);
      const std::scoped_lock lock(printing);
      fmt::print(stderr, "seed {} ({}): {} h played in {:.0f} s, {}\n", run.seed,
                 run.level == 0 ? "new" : fmt::format("level {}", run.level), Hours(run.played), run.wallSeconds,
                 run.fault.empty() ? "fine" : run.fault);
    }
  };
  std::vector<std::jthread> workers;
  for (int job = 0; job < std::clamp(options.jobs, 1, std::max(options.seeds, 1)); ++job) workers.emplace_back(work);
  // Destroying the threads joins them, so the results and the command file are touched below only
  // once no run uses them.
  workers.clear();
  // Play always sets a start, so an empty one marks a seed that the time limit kept from starting.
  std::erase_if(figures.runs, [](const MonkeyRun& run) { return run.start.empty(); });
  figures.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
  fs::remove(commands);
  return figures;
}

std::string Describe(const MonkeyFigures& figures) {
  double played = 0;
  double away = 0;
  double newPlayed = 0;
  int newRuns = 0;
  std::set<std::string> scenes;
  for (const MonkeyRun& run : figures.runs) {
    played += run.played;
    away += run.away;
    if (run.level == 0) {
      ++newRuns;
      newPlayed += run.played;
    }
    scenes.insert(run.scenes.begin(), run.scenes.end());
  }
  const int runs = static_cast<int>(figures.runs.size());
  std::string text = fmt::format(
      "seeds {}: new players {}, advanced {}\ngame hours played {} (new {}, advanced {}), days away on trips {:.1f}\n"
      "wall time {:.0f} s\nscenes visited {}\nfaults {}\n",
      runs, newRuns, runs - newRuns, Hours(played), Hours(newPlayed), Hours(played - newPlayed), away / 86400,
      figures.wallSeconds, scenes.size(), figures.Faults());
  for (const MonkeyRun& run : figures.runs) {
    if (!run.fault.empty()) {
      text += fmt::format("  seed {} (level {}, from {}): {}\n    kept in {}\n", run.seed, run.level, run.start,
                          run.fault, run.kept.string());
    }
  }
  return text;
}

}  // namespace plumopal::kills
