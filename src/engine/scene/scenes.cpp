/*
 * Queues scene changes and works them off from the front, one share for each call of `Advance`. A
 * plain load replaces the scene in its first call; an asynchronous one first spends a call on each
 * preload. Once the scene is in place, `loaded` is raised, then the shared `SceneLoad` is marked
 * done and the request leaves the queue. An undefined name leaves the queue the same way, without
 * a new scene or an event.
 */
#include "engine/scene/scenes.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>

#include "platform/log.h"
#include "engine/base/missing.h"
#include "engine/base/run_local.h"
#include "engine/scene/world.h"

namespace plumopal::Scenes {
namespace {

struct Request {
  std::string name;
  bool preloads = false;
  std::size_t preloadsMade = 0;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  /// From the first frame that worked on it: what the log tells of the load's cost.
  std::optional<std::chrono::steady_clock::time_point> started;
  int frames = 0;
};

struct State {
  std::map<std::string, SceneDefinition, std::less<>> definitions;
  std::deque<Request> requests;
  Event<std::string> loaded;
};

RunLocal<State> state;

/// False when there was none left to make.
bool MakeNextPreload(Request& request, const SceneDefinition& scene) {
  if (!request.preloads || request.preloadsMade == scene.preloads.size()) return false;
  scene.preloads[request.preloadsMade++]();
  // The extra 1 leaves a share for building the scene: 3 preloads give 0.25, 0.5 and 0.75, and 1
  // comes only from `Advance`.
  request.load->progress = static_cast<float>(request.preloadsMade) / static_cast<float>(scene.preloads.size() + 1);
  return true;
}

}  // namespace

void Define(SceneDefinition definition) {
  const std::string name = definition.name;
  state->definitions[name] = std::move(definition);
}

bool IsDefined(std::string_view name) { return state->definitions.contains(name); }

const std::string& ActiveName() { return World::Current().Scene().Name(); }

void Load(std::string name) { state->requests.push_back({.name = std::move(name)}); }

std::shared_ptr<const SceneLoad> LoadAsync(std::string name) {
  state->requests.push_back({.name = std::move(name), .preloads = true});
  return state->requests.back().load;
}

bool IsLoading() { return !state->requests.empty(); }

const Event<std::string>& Loaded() { return state->loaded; }

void Advance() {
  if (state->requests.empty()) return;
  // A callback below may call `Load`; appending to a deque leaves this reference valid.
  Request& request = state->requests.front();
  if (!request.started) request.started = std::chrono::steady_clock::now();
  ++request.frames;
  if (IsDefined(request.name)) {
    const SceneDefinition& scene = state->definitions[request.name];
    if (MakeNextPreload(request, scene)) return;
    World::Current().ReplaceScene(scene.name, scene.build);
    // The wall clock's time, not the game's: how long the player looks at a covered screen on this device.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - *request.started;
    Log::Info("Scene {} loaded in {:.0f} ms over {} frames", scene.name, took.count(), request.frames);
    state->loaded.Raise(scene.name);
  } else {
    Missing::Report("scene", request.name);
  }
  *request.load = {.progress = 1, .isDone = true};
  // Removed last, so that `IsLoading` still holds while the new scene's callbacks run, and loads
  // that they ask for wait for a later call.
  state->requests.pop_front();
}

}  // namespace plumopal::Scenes
