/*
 * Sets up one run of the game, drives its frames and takes it down again. RunFrame handles events
 * first, then time, input, physics steps, the world's frame, routines, animation, layout and
 * sound, each stage working on what the earlier ones left. In the background, or once the game
 * wants to quit, a frame only takes events. State that lasts for a run lives in RunLocals, which
 * are reset at both ends.
 */
#include "engine/loop/engine.h"

#include <utility>
#include <variant>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/memory.h"
#include "platform/window.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_routing.h"

namespace plumopal {
namespace {

constexpr double kSecondsForLastPosts = 2;

/// The old scene is gone: what only it used is freed, and goes back to the system rather than wait in the heap.
void LetGoOfOldScene() {
  Rendering::ForgetScenery();
  Resources::ReleaseUnused();
  platform::ReturnFreedMemory();
}

template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
// Not every compiler deduces an aggregate's arguments by itself.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

Engine::Engine(const platform::Services& services, std::uint64_t seed) : _lastFrameTime(services.clock.Seconds()) {
  // Must come before the seeding below: the shared Random is itself a RunLocal, and a later reset
  // would throw the seed away.
  ResetRunLocals();
  Application::Begin(services);
  Random::Shared() = Random(seed);
  Scenes::Loaded().Subscribe(_lifetime, [](const std::string&) { LetGoOfOldScene(); });
  Rendering::DrawOverlays().Subscribe(_lifetime, Painter::DrawOverlays);
}

Engine::~Engine() {
  // Fetched up front because it is used after the run's state has been reset.
  platform::Http& http = Application::Platform().http;
  World::Current().Quit();
  Prefs().Flush();
  _lifetime.EndSubscriptions();
  ResetRunLocals();
  // The routines have gone and cancelled their requests, so only posts are waited for.
  http.Drain(kSecondsForLastPosts);
}

void Engine::RunFrame() {
  TakeEvents();
  if (_isInBackground || Application::WantsToQuit()) return;

  const double now = Application::Platform().clock.Seconds();
  // Stores the new time and yields the old one in a single step, so the difference is the time
  // since the last frame.
  Time::BeginFrame(now - std::exchange(_lastFrameTime, now));
  World& world = World::Current();

  AudioSource::AdvanceAll();
  Scenes::Advance();
  Input::BeginFrame();
  RoutePointer();
  world.StartNewComponents();
  // May run any number of times in a frame, or not at all. Each step advances its own view of the
  // pointer, so a press is not seen twice when several steps fall into one frame.
  while (Time::NextPhysicsStep()) {
    Input::BeginPhysicsStep();
    world.RunPhysicsStep();
    Physics::Step();
  }
  Physics::Interpolate();
  world.RunFrame();
  ResumeRoutines();
  Animator::UpdateAll();
  world.DestroyDoomed();
  Canvas::LayOutAll();
  AudioSource::OutputAll();
  SavePrefsAfterFrame();
  Rendering::PaintRenderTextures();
}

void Engine::TakeEvents() {
  // For focus and quit events the exact lambda beats the generic one, since overload resolution
  // prefers a non-template when both match equally. Every other event goes to the Input::Receive
  // overload for its type, and one without an overload fails to compile.
  const Overloaded take{
      [this](const platform::FocusEvent& event) { SetInBackground(!event.focused); },
      [](const platform::QuitEvent&) { Application::Quit(); },
      [](const auto& input) { Input::Receive(input); },
  };
  while (const auto event = Application::Platform().window.PollEvent()) std::visit(take, *event);
  while (const auto link = Application::Platform().links.TakeOpened()) Application::LinkOpened().Raise(*link);
}

void Engine::SetInBackground(bool isInBackground) {
  // A repeated focus event changes nothing, so the world hears of each change once.
  if (isInBackground == std::exchange(_isInBackground, isInBackground)) return;
  Audio::SetPaused(isInBackground);
  World& world = World::Current();
  if (isInBackground) {
    // Frames stand still in the background, so the release waits in the queue and is seen by the
    // first frame after the return.
    Input::CancelPointer();
    world.TellFocus(false);
    world.TellPause(true);
    // A system may end an app in the background without further notice, so this may be the last
    // chance to save.
    Prefs().Flush();
  } else {
    // The time away is not a frame's time.
    _lastFrameTime = Application::Platform().clock.Seconds();
    // Undoes the two calls above in reverse order: pause ends before focus returns.
    world.TellPause(false);
    world.TellFocus(true);
  }
}

}  // namespace plumopal
