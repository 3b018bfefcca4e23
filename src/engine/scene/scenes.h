#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace plumopal {

struct SceneDefinition {
  std::string name;
  Template build;
  /// The slow loads that `build` will ask for. An asynchronous load makes one each frame beforehand.
  std::vector<std::function<void()>> preloads;
};

/// How far an asynchronous load has come.
struct SceneLoad {
  float progress = 0;  ///< 0..1.
  bool isDone = false;
};

/// Changes the active scene. The change itself happens between frames; loads happen in the order asked for.
/// A name that was never defined is reported as missing, and its load ends with the scene unchanged.
namespace Scenes {

void Define(SceneDefinition definition);
bool IsDefined(std::string_view name);
const std::string& ActiveName();

/// Replaces the active scene before the next frame.
void Load(std::string name);
/// Spreads the work over several frames, during which the active scene goes on.
std::shared_ptr<const SceneLoad> LoadAsync(std::string name);
bool IsLoading();

/// Carries the scene's name. Raised after every `OnCreate` of the new scene and before every `OnStart`.
const Event<std::string>& Loaded();

/// The main loop's side: does this frame's share of the pending loads.
void Advance();

}  // namespace Scenes
}  // namespace plumopal
