#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// All that the driver knows of this game in particular, read through its public interface.
namespace plumopal::drive {

/// From the moment that a scene is asked for until the screen is uncovered again.
bool IsSceneChanging();
/// Whether the player's data is loaded and the game is not on its own way to some scene.
bool CanAskForScene();
void AskForScene(const std::string& scene);

/// The reply to `state`, with null for what is not loaded yet.
nlohmann::ordered_json GameState();

}  // namespace plumopal::drive
