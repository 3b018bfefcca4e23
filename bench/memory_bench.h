#pragma once

namespace plumopal::bench {

/// Resident memory over that many scene changes by the scene loader, round the rooms, the farm, the greenhouse, the
/// cartoon room and the menus: at the start, every 50 changes, at the end, and its trend.
int MemoryBench(int changes);

/// The size of the folder that the game loads its assets from, against its budget.
int AssetsBench();

}  // namespace plumopal::bench
