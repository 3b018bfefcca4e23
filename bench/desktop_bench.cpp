#include "desktop_bench.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/date_time.h"
#include "core/constants/scene_name.h"
#include "drive/driver.h"
#include "drive/returning_player.h"
#include "drive/targets.h"
#include "program_run.h"
#include "scratch_folder.h"
#include "system_load.h"
#include "virtual_screen.h"

namespace plumopal::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The budgets.
constexpr double kMostSecondsToLivingRoom = 3;
constexpr double kMostRoomChangeSeconds = 0.3;
/// Over the whole measured time: a tenth of a percent of one core, for the clock's ticks and the kernel's own.
constexpr double kMostBackgroundProcessorSeconds = 0.03;

/// A picture rather than a blank or a window's first fill: this much of the screen is not black.
constexpr double kPictureShare = 0.05;
/// How long each program runs before its peak memory is read: past its title screen's first seconds.
constexpr double kRunSeconds = 15;
/// For the entrance of a room after its load: the fade and the camera's move.
constexpr double kSettleSeconds = 2.5;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string Megabytes(std::uint64_t bytes) { return fmt::format("{:.1f} MB", static_cast<double>(bytes) / 1e6); }

std::string Marked(const std::string& figure, bool isOver) { return isOver ? figure + " !" : figure; }

/// The folder of this program, where the game is built beside it.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

platform::HeadlessOptions ReturningPlayerOptions(const std::filesystem::path& data) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::optional<DateTime> start = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                            local.tm_hour, local.tm_min, local.tm_sec);
  if (!start) throw std::runtime_error("the system clock gives no date");
  return {.dataFolder = data, .start = *start, .size = {kWidth, kHeight}};
}

/// A player who has played before and comes back with the pet awake and every need full.
void WriteReturningPlayer(const std::filesystem::path& data) {
  drive::WriteSaves({.level = 20, .coins = 5000, .crystals = 500, .tickets = 10}, ReturningPlayerOptions(data));
}

/// The game in its window, on its own screen, with a returning player's saves.
struct GameRun {
  ScratchFolder home;
  ScratchFolder data;
  VirtualScreen screen{kWidth, kHeight};
  std::unique_ptr<ProgramRun> game;

  GameRun() {
    WriteReturningPlayer(data.Path());
    game = std::make_unique<ProgramRun>(
        std::vector<std::string>{(ProgramFolder() / "plumopal").string(), "--data-dir", data.Path().string(), "--size",
                                 fmt::format("{}x{}", kWidth, kHeight)},
        std::map<std::string, std::string>{{"DISPLAY", screen.Name()}, {"HOME", home.Path().string()}});
  }

  /// Seconds from the start; throws when the line has not come in time.
  double WaitForLine(const std::string& text, double seconds = 30) {
    const Clock::time_point giveUp =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < giveUp) {
      if (const auto line = game->FindLine(text)) {
        return std::chrono::duration<double>(line->second - game->Started()).count();
      }
      if (!game->IsRunning()) throw std::runtime_error("the game ended before \"" + text + "\"");
      Sleep(0.005);
    }
    throw std::runtime_error("no \"" + text + "\" in the game's log after " + std::to_string(seconds) + " s");
  }

  double WaitForLivingRoom() { return WaitForLine(fmt::format("Scene {} loaded", SceneName::LIVINGROOM)); }
};

/// What one start of a program gave.
struct Start {
  double firstPicture = 0;  ///< Seconds, or negative when none came.
  std::uint64_t peakBytes = 0;
  double livingRoom = -1;  ///< Seconds; only for the game.
};

struct Contender {
  std::string name;
  std::function<Start(const std::filesystem::path& pictures)> start;
};

/// Watches the screen from the program's start until a picture shows, then lets it run to kRunSeconds.
/// With a folder, saves the first picture there, and the last one before the peak is read.
Start WatchStart(VirtualScreen& screen, ProgramRun& program, const std::filesystem::path& pictures,
                 const std::string& name, const std::function<void(Start&)>& meanwhile = {}) {
  Start start{.firstPicture = -1};
  while (SecondsSince(program.Started()) < kRunSeconds && program.IsRunning()) {
    if (screen.PictureShare() >= kPictureShare) {
      start.firstPicture = SecondsSince(program.Started());
      break;
    }
    Sleep(0.005);
  }
  if (!pictures.empty()) screen.SavePicture((pictures / (name + " first.png")).string());
  if (meanwhile) meanwhile(start);
  Sleep(std::max(0.0, kRunSeconds - SecondsSince(program.Started())));
  if (!pictures.empty()) screen.SavePicture((pictures / (name + " last.png")).string());
  start.peakBytes = program.PeakResidentBytes();
  return start;
}

/// Another game, installed from Debian, started as a player would from a fresh home folder in a window of our size.
Start StartOther(const std::string& name, const std::filesystem::path& pictures,
                 const std::vector<std::string>& command,
                 const std::function<void(const std::filesystem::path&)>& setup) {
  const ScratchFolder home;
  setup(home.Path());
  VirtualScreen screen(kWidth, kHeight);
  ProgramRun program(command, {{"DISPLAY", screen.Name()}, {"HOME", home.Path().string()}});
  return WatchStart(screen, program, pictures, name);
}

std::vector<Contender> Contenders() {
  return {
      {"plumopal",
       [](const std::filesystem::path& pictures) {
         GameRun run;
         return WatchStart(run.screen, *run.game, pictures, "plumopal",
                           [&run](Start& start) { start.livingRoom = run.WaitForLivingRoom(); });
       }},
      {"neverball",
       [](const std::filesystem::path& pictures) {
         return StartOther("neverball", pictures, {"/usr/games/neverball"}, [](const std::filesystem::path& home) {
           std::filesystem::create_directories(home / ".neverball");
           std::ofstream(home / ".neverball/neverballrc")
               << fmt::format("fullscreen 0\nwidth {}\nheight {}\n", kWidth, kHeight);
         });
       }},
      {"supertux",
       [](const std::filesystem::path& pictures) {
         return StartOther("supertux", pictures,
                           {"/usr/games/supertux2", "--window", "--geometry", fmt::format("{}x{}", kWidth, kHeight)},
                           [](const std::filesystem::path&) {});
       }},
  };
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int StartupBench(int runs, const std::filesystem::path& pictures) {
  const std::vector<Contender> contenders = Contenders();
  std::vector<std::vector<Start>> starts(contenders.size());
  const std::string loadBefore = LoadAverage();
  // In turn, so that each sees the machine as busy as the others do.
  for (int run = 0; run < runs; ++run) {
    for (std::size_t index = 0; index < contenders.size(); ++index) {
      try {
        starts[index].push_back(contenders[index].start(pictures));
      } catch (const std::exception& error) {
        fmt::print("{}: {}\n", contenders[index].name, error.what());
        return EXIT_FAILURE;
      }
    }
  }

  fmt::print(
      "Each program {} times in turn, each on a virtual X server of its own at {}x{}, from a fresh home folder; "
      "peak memory after {} s.\n\n",
      runs, kWidth, kHeight, kRunSeconds);
  fmt::print(
      "| program | first picture s, median | range | peak memory, median | range | living room s, median | range |\n");
  fmt::print("|---|---|---|---|---|---|---|\n");
  std::vector<double> firstPictures(contenders.size());
  std::vector<std::uint64_t> peaks(contenders.size());
  for (std::size_t index = 0; index < contenders.size(); ++index) {
    std::vector<double> picture;
    std::vector<std::uint64_t> peak;
    std::vector<double> livingRoom;
    for (const Start& start : starts[index]) {
      picture.push_back(start.firstPicture);
      peak.push_back(start.peakBytes);
      if (start.livingRoom >= 0) livingRoom.push_back(start.livingRoom);
    }
    firstPictures[index] = Median(picture);
    peaks[index] = Median(peak);
    const auto [leastPicture, mostPicture] = std::minmax_element(picture.begin(), picture.end());
    const auto [leastPeak, mostPeak] = std::minmax_element(peak.begin(), peak.end());
    std::string living = "| |";
    if (!livingRoom.empty()) {
      const auto [least, most] = std::minmax_element(livingRoom.begin(), livingRoom.end());
      living = fmt::format("| {} | {:.2f} to {:.2f} |",
                           Marked(fmt::format("{:.2f}", Median(livingRoom)), *most > kMostSecondsToLivingRoom), *least,
                           *most);
    }
    fmt::print("| {} | {:.2f} | {:.2f} to {:.2f} | {} | {} to {} {}\n", contenders[index].name, firstPictures[index],
               *leastPicture, *mostPicture, Megabytes(peaks[index]), Megabytes(*leastPeak), Megabytes(*mostPeak),
               living);
  }
  // The game is first in the list, the others after it in the order of the budgets.
  const bool isPictureLate = firstPictures[0] < 0 || firstPictures[0] > firstPictures[1];
  const bool isMemoryHigher = peaks[0] > peaks[2];
  fmt::print("\nFirst picture {} than neverball's; peak memory {} than supertux's. Load average {} before, {} after.\n",
             isPictureLate ? "later !" : "no later", isMemoryHigher ? "higher !" : "no higher", loadBefore,
             LoadAverage());
  return EXIT_SUCCESS;
}

namespace {

/// A door of the game's window to click, and the scene that it leads to.
struct RoomStep {
  const char* target;
  const char* scene;
};

/// What the game says of one room change: how long its load took and over how many frames.
struct RoomLoad {
  int milliseconds = 0;
  int frames = 0;
};

/// Clicks the door in the game's window, once the guide has found where it is, and reads the game's own timing of
/// the load. Nothing when no change came.
std::optional<RoomLoad> ChangeRoom(GameRun& run, drive::Driver& guide, const RoomStep& step) {
  const Vec2 point = drive::Locate(step.target);
  guide.Tap(step.target);
  guide.WaitForScene(step.scene);

  const std::string line = fmt::format("Scene {} loaded in", step.scene);
  const std::size_t before = run.game->LinesWith(line).size();
  run.screen.Click(static_cast<int>(point.x), kHeight - static_cast<int>(point.y));
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
  while (run.game->LinesWith(line).size() == before) {
    if (Clock::now() > giveUp) return std::nullopt;
    Sleep(0.01);
  }
  const std::string said = run.game->LinesWith(line).back();
  // "Scene NAME loaded in N ms over F frames"
  const std::size_t at = said.find(line) + line.size();
  RoomLoad load;
  std::sscanf(said.c_str() + at, " %d ms over %d frames", &load.milliseconds, &load.frames);
  return load;
}

}  // namespace

int RoomsBench(int changes) {
  // The way round. The points are found by a run of the game without a window at the same size, which lays the
  // rooms out as the window does.
  const std::vector<RoomStep> tour = {{"kitchenDoor", SceneName::KITCHEN},
                                      {"livingroomDoor", SceneName::LIVINGROOM},
                                      {"bathroomDoor", SceneName::BATHROOM},
                                      {"livingroomDoor", SceneName::LIVINGROOM}};
  const std::string loadBefore = LoadAverage();
  // The saves of both are written before either game runs, as only one run at a time may be under way in here.
  const ScratchFolder guideData;
  WriteReturningPlayer(guideData.Path());
  GameRun run;
  drive::Driver guide(ReturningPlayerOptions(guideData.Path()), 1);
  guide.WaitForScene(SceneName::LIVINGROOM);
  run.WaitForLivingRoom();
  run.screen.Focus(run.game->Id());
  Sleep(kSettleSeconds);

  std::vector<double> milliseconds;
  std::vector<int> frames;
  for (int change = 0; change < changes; ++change) {
    const RoomStep& step = tour[static_cast<std::size_t>(change) % tour.size()];
    const std::optional<RoomLoad> load = ChangeRoom(run, guide, step);
    if (!load) {
      fmt::print("no change to {} after a click on {}\n", step.scene, step.target);
      return EXIT_FAILURE;
    }
    milliseconds.push_back(load->milliseconds);
    frames.push_back(load->frames);
    Sleep(kSettleSeconds);
  }

  std::vector<double> sorted = milliseconds;
  std::sort(sorted.begin(), sorted.end());
  fmt::print(
      "{} room changes by clicks on the doors of the living room, the kitchen and the bathroom, in the game's window "
      "at {}x{}; each load timed by the game from the covered screen to the new room, without the fades.\n\n",
      changes, kWidth, kHeight);
  fmt::print("| room change load | ms |\n|---|---|\n");
  fmt::print("| median | {:.0f} |\n| slowest | {} |\n| fastest | {:.0f} |\n| frames a load, median | {} |\n",
             sorted[sorted.size() / 2],
             Marked(fmt::format("{:.0f}", sorted.back()), sorted.back() > kMostRoomChangeSeconds * 1000),
             sorted.front(), Median(frames));
  fmt::print("\nLoad average {} before, {} after.\n", loadBefore, LoadAverage());
  return EXIT_SUCCESS;
}

int BackgroundBench(double seconds) {
  const std::string loadBefore = LoadAverage();
  GameRun run;
  run.WaitForLivingRoom();
  if (!run.screen.Focus(run.game->Id())) {
    fmt::print("the game's window was not found\n");
    return EXIT_FAILURE;
  }
  Sleep(kSettleSeconds);
  const double inFront = run.game->ProcessorSeconds();
  Sleep(seconds);
  const double inFrontUsed = run.game->ProcessorSeconds() - inFront;

  run.screen.FocusNothing();
  // The pause itself: the preferences' write, the notifications' plan.
  Sleep(1);
  const double behind = run.game->ProcessorSeconds();
  Sleep(seconds);
  const double behindUsed = run.game->ProcessorSeconds() - behind;

  fmt::print(
      "The game in its window in the living room, then with the focus taken from it (the background), {} s each.\n\n",
      seconds);
  fmt::print("| state | processor seconds in {} s | share of one core |\n|---|---|---|\n", seconds);
  fmt::print("| foreground | {:.2f} | {:.0f} % |\n", inFrontUsed, 100 * inFrontUsed / seconds);
  fmt::print("| background | {} | {:.1f} % |\n",
             Marked(fmt::format("{:.2f}", behindUsed), behindUsed > kMostBackgroundProcessorSeconds),
             100 * behindUsed / seconds);
  fmt::print("\nLoad average {} before, {} after.\n", loadBefore, LoadAverage());
  return EXIT_SUCCESS;
}

}  // namespace plumopal::bench
