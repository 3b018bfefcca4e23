/*
 * Runs the game driver again and again on one data folder, kills it at random moments and checks
 * that its saves survived. RunKills compares three things for each run: a snapshot of the folder
 * from before, one from after, and the saves that the log announced in between. A JSON file has to
 * hold its last announced state or the one before that; a file of lines has to begin with one of
 * them. The snapshot after a run becomes the starting state of the next, so runs depend on each
 * other and must stay in order.
 */
#include "kill_runs.h"

#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/folder.h"
#include "child_run.h"

namespace plumopal::kills {
namespace {

namespace fs = std::filesystem;

/// Each run starts a day after the one before, so that needs, daily bonuses and crops move on between runs.
constexpr std::time_t kFirstStart = 1'803'895'200;  // 2027-03-01 10:00:00
constexpr std::time_t kDay = std::time_t{24} * 60 * 60;
/// A round of play: random taps and drags, then a trip away, which saves the profile and the inventory.
constexpr double kMonkeySeconds = 3;
constexpr double kSecondsAway = 600;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// The contents of the files directly in the folder, by name.
using Snapshot = std::map<std::string, std::string>;

Snapshot Look(const fs::path& folder) {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

/// One state a file can be found in: the bytes before the run, or a save that the log announced.
struct Version {
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
  bool exists = true;

  // A name that is not in the snapshot is a state too: the file did not exist.
  static Version Of(const Snapshot& files, const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return {.exists = false};
    return {.size = found->second.size(), .checksum = platform::Checksum(found->second)};
  }

  /// Whether `bytes` begins with this version: for a file that later lines were appended to.
  bool Starts(const std::string& bytes) const {
    // A file that did not exist puts no demand on what was written since, so any bytes begin with
    // it.
    if (!exists) return true;
    return bytes.size() >= size && platform::Checksum(std::string_view(bytes).substr(0, size)) == checksum;
  }
};

/// The saves that the log announced, by file, without those whose commit failed.
struct SaveRecord {
  std::map<std::string, std::vector<Version>> saves;
  int announced = 0;
  int failed = 0;
};

// Rebuilds the order of the saves of each file from the log. A save is announced before its
// commit, so a later "keeps its previous save" takes the latest announcement of that file back:
// after saves A and B and that warning, A is the last one. The count of announcements still
// includes B.
SaveRecord ReadRecord(const std::string& log) {
  static const std::regex kSaving(R"(Saving (.+): (\d+) bytes, checksum ([0-9a-f]{16})$)");
  static const std::regex kNotSaved(R"(warning: (.+) keeps its previous save$)");
  static const std::regex kFailure(R"(Cannot write .+: )");
  SaveRecord record;
  std::size_t start = 0;
  // Only lines that end in a newline are read, so an announcement that the kill cut short is
  // ignored.
  for (std::size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = log.substr(start, end - start);
    std::smatch match;
    if (std::regex_search(line, match, kSaving)) {
      record.saves[match[1]].push_back({.size = std::stoull(match[2]), .checksum = std::stoull(match[3], nullptr, 16)});
      ++record.announced;
    } else if (std::regex_search(line, match, kNotSaved)) {
      std::vector<Version>& saves = record.saves[match[1]];
      if (!saves.empty()) saves.pop_back();
    } else if (std::regex_search(line, kFailure)) {
      ++record.failed;
    }
  }
  return record;
}

/// The game's files each hold one object or one list, and so does each line of the analytics files.
bool IsJsonDocument(std::string_view text) {
  // With exceptions off, a text that does not parse gives a discarded value, which is neither an
  // object nor a list. A bare number or string is turned down as well.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  return document.is_object() || document.is_array();
}

// Judges the folder after one run and adds to figures that the caller owns and keeps across runs,
// so those have to outlive it.
class Checker {
 public:
  Checker(KillFigures& figures, int run) : _figures(figures), _run(run) {}

  /// Checks every file against the state it had before the run and the saves that the run announced.
  void Check(const Snapshot& before, Snapshot& after, const SaveRecord& record) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : before) names.push_back(name);
    for (const auto& [name, bytes] : after) {
      if (!before.contains(name)) names.push_back(name);
    }
    // A file may be announced and yet exist in neither snapshot, when its first save was killed
    // before the commit. It is still checked, and counts as being at its previous state, which is
    // absent.
    for (const auto& [name, saves] : record.saves) {
      if (!before.contains(name) && !after.contains(name)) names.push_back(name);
    }
    for (const std::string& name : names) {
      const auto saves = record.saves.find(name);
      const std::vector<Version> announced = saves == record.saves.end() ? std::vector<Version>{} : saves->second;
      const Version first = Version::Of(before, name);
      const Version last = announced.empty() ? first : announced.back();
      // For a file found as F, saves A and B give B as last and A as previous; A alone gives A and
      // F; without saves both are F.
      const Version previous = announced.size() >= 2 ? announced[announced.size() - 2] : first;
      const auto found = after.find(name);
      // The suffix decides the check, and names with other endings are passed over. A leftover is
      // counted but is no fault, and it counts again after each run that still finds it.
      if (name.ends_with(".unfinished")) {
        if (found != after.end()) ++_figures.leftovers;
      } else if (name.ends_with(".damaged")) {
        // Reported only by the run in which it first appears, as the file stays in later
        // snapshots.
        if (found != after.end() && !before.contains(name)) Fault(name, "was set aside as unreadable");
      } else if (name.ends_with(".jsonl")) {
        if (found != after.end()) CheckLines(name, found->second, last, previous);
      } else if (name.ends_with(".json")) {
        CheckWhole(name, found == after.end() ? std::nullopt : std::optional(found->second), last, previous);
      }
    }
  }

 private:
  void CheckWhole(const std::string& name, const std::optional<std::string>& bytes, const Version& last,
                  const Version& previous) {
    ++_figures.filesChecked;
    const Version now =
        bytes ? Version{.size = bytes->size(), .checksum = platform::Checksum(*bytes)} : Version{.exists = false};
    // Two absent states are equal; otherwise size and checksum both have to agree.
    const auto same = [&now](const Version& version) {
      return now.exists == version.exists &&
             (!now.exists || (now.size == version.size && now.checksum == version.checksum));
    };
    // Parsing comes first, so a broken file is a fault even if its bytes match an announced save.
    if (bytes && !IsJsonDocument(*bytes)) {
      Fault(name, fmt::format("does not parse ({} bytes)", bytes->size()));
    } else if (same(last)) {
      // When the last two states are identical, the file counts as being at its last one.
      ++_figures.atLast;
    } else if (same(previous)) {
      ++_figures.atPrevious;
    } else {
      Fault(name, bytes ? fmt::format("holds {} bytes that no save of this run or the one before wrote", bytes->size())
                        : "is gone");
    }
  }

  /// Whole lines of JSON after the last or the previous save, the file being appended to in between.
  void CheckLines(const std::string& name, std::string& bytes, const Version& last, const Version& previous) {
    ++_figures.filesChecked;
    if (!bytes.empty() && bytes.back() != '\n') {
      // As the next start does.
      ++_figures.tornLines;
      // With no newline at all, rfind gives npos, and adding 1 wraps to 0, so everything goes.
      // `bytes` is the entry in the snapshot itself, so the next run is compared with the trimmed
      // text.
      bytes.erase(bytes.rfind('\n') + 1);
    }
    // An empty line does not parse either and is a fault. The first bad line ends the check, so a
    // file gives at most one fault a run.
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
      if (!IsJsonDocument(std::string_view(bytes).substr(start, end - start))) {
        Fault(name, fmt::format("has a line at byte {} that does not parse", start));
        return;
      }
    }
    // Only the beginning is compared, since lines may have been appended after the save.
    if (last.Starts(bytes)) {
      ++_figures.atLast;
    } else if (previous.Starts(bytes)) {
      ++_figures.atPrevious;
    } else {
      Fault(name, "begins with neither its last nor its previous save");
    }
  }

  void Fault(const std::string& name, const std::string& what) {
    _figures.faults.push_back(fmt::format("run {}: {} {}", _run, name, what));
  }

  KillFigures& _figures;
  int _run;
};

// Formatted in UTC, so the machine's time zone does not shift the start. Run 2 starts two days
// after run 0.
std::string StartTime(int run) {
  const std::time_t when = kFirstStart + run * kDay;
  std::tm parts{};
  gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// Rounds are whole, and time away does not count as play: 3600 seconds make 1200 rounds, and 7
// seconds make 3. At 0 the game just quits.
std::string Commands(double playSeconds) {
  std::string commands;
  for (double played = 0; played < playSeconds; played += kMonkeySeconds) {
    commands += fmt::format("monkey {}\nbackground\nforeground {}\n", kMonkeySeconds, kSecondsAway);
  }
  return commands + "quit\n";
}

}  // namespace

KillFigures RunKills(const KillOptions& options) {
  const fs::path folder = fs::absolute(options.dataFolder);
  fs::create_directories(folder);
  // Both command files lie beside the data folder rather than in it, which keeps them out of the
  // snapshots.
  const fs::path commands = folder.parent_path() / (folder.filename().string() + ".commands");
  std::ofstream(commands) << Commands(options.playSeconds);
  const fs::path settle = folder.parent_path() / (folder.filename().string() + ".settle");
  std::ofstream(settle) << "wait 2\nquit\n";

  // One generator gives the game's seed, the life and the disk limit, in that order for each run.
  // Adding or moving a draw changes all the runs after it for the same seed.
  std::mt19937_64 chance(options.seed);
  KillFigures figures;
  // What an earlier session left in the folder is the starting state, not a fault.
  Snapshot files = Look(folder);
  for (int run = 0; run <= options.runs; ++run) {
    // The last start only loads what the last kill left, and quits.
    const bool isLast = run == options.runs;
    const std::vector<std::string> arguments{options.driver.string(),  "--data-dir", folder.string(), "--seed",
                                             std::to_string(chance()), "--now",      StartTime(run)};
    const double life = std::uniform_real_distribution<double>(0, options.longestLife)(chance);
    const std::uint64_t limit =
        options.fullDiskBytes == 0
            ? 0
            : std::uniform_int_distribution<std::uint64_t>(options.fullDiskBytes / 4, options.fullDiskBytes)(chance);
    // The log is kept whole here, as no tail is set: ReadRecord needs every announcement to know
    // the last two saves. The final start has neither a life nor a size limit, so it ends by
    // itself.
    const Ending ending = RunChild(arguments, isLast ? settle : commands,
                                   {.fileSizeLimit = isLast ? 0 : limit,
                                    .life = isLast ? std::nullopt : std::optional(life),
                                    .fromFirstSave = options.fromFirstSave});
    const SaveRecord record = ReadRecord(ending.log);
    Snapshot after = Look(folder);
    Checker(figures, run).Check(files, after, record);
    // The final start is not counted as a run, but its files, saves and faults are, under the
    // number `options.runs`.
    if (!isLast) ++figures.runs;
    figures.killed += ending.killed ? 1 : 0;
    figures.saves += record.announced;
    figures.failedWrites += record.failed;
    // A killed run says nothing through its status. For the others a negative status, which stands
    // for a signal, is a fault just like a nonzero exit.
    if (!ending.killed && ending.status != 0) {
      figures.faults.push_back(fmt::format("run {}: the game ended with status {}", run, ending.status));
    }
    // Moved only after the check, which may have trimmed torn lines from it.
    files = std::move(after);
  }
  fs::remove(commands);
  fs::remove(settle);
  return figures;
}

// The fault count closes the summary, and each fault follows on an indented line of its own.
std::string Describe(const KillFigures& figures) {
  std::string text = fmt::format(
      "runs {}, killed {}\nsaves announced {}, writes failed {}\n"
      "files checked {}: at their last state {}, at their previous state {}\n"
      "unfinished saves left by a kill {}, analytics lines cut short {}\nfaults {}\n",
      figures.runs, figures.killed, figures.saves, figures.failedWrites, figures.filesChecked, figures.atLast,
      figures.atPrevious, figures.leftovers, figures.tornLines, figures.faults.size());
  for (const std::string& fault : figures.faults) text += "  " + fault + "\n";
  return text;
}

}  // namespace plumopal::kills
