#pragma once

#include <filesystem>

namespace plumopal::bench {

/// Takes a returning player through every scene and window that a player can reach, lets each settle, and measures
/// that many drawn frames of it at 1280x720. Prints a table of the figures, each marked where it is over its budget.
/// With a folder for `pictures`, the last frame of each goes into it. Returns the program's exit status: 1 when a scene
/// could not be reached.
int ScenesBench(int frames, const std::filesystem::path& pictures = {});

}  // namespace plumopal::bench
