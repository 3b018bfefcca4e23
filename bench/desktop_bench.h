#pragma once

#include <filesystem>

namespace plumopal::bench {

/// The game in its window under a virtual X server, against two open games started the same way, `runs` times each
/// in turn: time to the first picture and peak memory, and the game's time to the living room. With a folder, the
/// first picture of each and the last before the peak is read are saved there.
int StartupBench(int runs, const std::filesystem::path& pictures = {});

/// The game in its window: room changes by the player's clicks, each timed from the covered screen to the new room.
int RoomsBench(int changes);

/// The game in its window: processor time over `seconds` in the foreground and as much in the background.
int BackgroundBench(double seconds);

}  // namespace plumopal::bench
