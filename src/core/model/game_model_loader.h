#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/time/task.h"

namespace plumopal::GameModelParameters {

/// The back-end's configuration endpoint.
std::string GameModelURL();
/// The cached copy of the back-end's document, in the data folder.
inline constexpr std::string_view ModelPath = "Model.json";

}  // namespace plumopal::GameModelParameters

namespace plumopal::GameModelLoader {

/// Offers `load` the back-end's document and then the built-in one, until it accepts one. When it accepts neither,
/// the application ends.
Routine LoadModel(std::function<bool(const std::string&)> load, std::function<void(float)> progress);

}  // namespace plumopal::GameModelLoader
