#pragma once

#include <optional>
#include <string>

#include "engine/time/task.h"
#include "core/state/inventory_record.h"
#include "core/state/profile_record.h"

/// The back-end's copy of the player's data. Every fetch ends with a result, at once when no back-end is set.
namespace plumopal::Client {

/// Both return at once. The post goes on in the background, and for a moment after quitting.
void SendProfileToServer(std::string json);
void SendInventoryToServer(std::string json);

/// Nothing when the back-end has no copy, or one that cannot be read.
Task<std::optional<MProfile>> GetProfileFromServer();
Task<std::optional<MInventory>> GetInventoryFromServer();
/// The player's number at the back-end; never an empty text.
Task<std::optional<std::string>> GetIndexFromServer();
/// Empty when it is unknown.
Task<std::string> GetCountryFromServer();

/// The answer to a get of that path; nothing when it is empty or the request fails.
Task<std::optional<std::string>> GetRequest(std::string path);

/// Identifies this installation to the back-end, so it must stay out of the log. Made at its first use.
std::string GetOrGenerateGUID();

}  // namespace plumopal::Client
