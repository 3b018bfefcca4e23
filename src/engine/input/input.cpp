/*
 * Turns window events into the answers that frames and physics steps ask for. Receive puts each
 * pointer edge into two queues, one per view, and gathers keys and wheel for the coming frame.
 * BeginFrame and BeginPhysicsStep each take at most one edge from their own queue, so a press and
 * release that arrive together show up in successive frames or steps. Keys and wheel follow the
 * frame even inside a physics step.
 */
#include "engine/input/input.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/time/time.h"

namespace plumopal::Input {
namespace {

constexpr Vec2 kOffScreen{-10000, -10000};

/// A press or a release.
struct Edge {
  bool isPress;
  Vec2 position;
};

/// The pointer as the frames see it, or as the physics steps do.
struct PointerView {
  void Advance(Vec2 latestPosition) {
    isAtEdge = !unseen.empty();
    // At an edge this is where the press or release happened, even if the pointer has moved on
    // since.
    position = isAtEdge ? unseen.front().position : latestPosition;
    if (!isAtEdge) return;
    isHeld = unseen.front().isPress;
    unseen.pop_front();
  }

  std::deque<Edge> unseen;
  Vec2 position = kOffScreen;
  bool isHeld = false;
  bool isAtEdge = false;
};

struct KeysAndWheel {
  std::vector<std::string> pressedKeys;
  float wheel = 0;
};

struct State {
  Vec2 position = kOffScreen;
  bool isDown = false;
  PointerView frames;
  PointerView steps;
  KeysAndWheel arriving;
  KeysAndWheel thisFrame;
};

RunLocal<State> state;

const PointerView& View() { return Time::IsInPhysicsStep() ? state->steps : state->frames; }

}  // namespace

Vec2 PointerPosition() { return View().position; }
bool PointerPressed() { return View().isAtEdge && View().isHeld; }
bool PointerHeld() { return View().isHeld; }
bool PointerReleased() { return View().isAtEdge && !View().isHeld; }
float Wheel() { return state->thisFrame.wheel; }

bool KeyPressed(std::string_view name) {
  const std::vector<std::string>& keys = state->thisFrame.pressedKeys;
  return std::ranges::find(keys, name) != keys.end();
}

void Receive(const platform::PointerEvent& event) {
  if (event.touchId != 0) return;
  state->position = {event.x, event.y};
  const bool isPress = event.phase == platform::PointerPhase::Down;
  // A press while down or a release while up is dropped, so the queued edges strictly alternate.
  // BeginFrame relies on that to recognise whole taps.
  if (event.phase == platform::PointerPhase::Move || isPress == state->isDown) return;
  state->isDown = isPress;
  state->frames.unseen.push_back({isPress, state->position});
  state->steps.unseen.push_back({isPress, state->position});
}

void Receive(const platform::WheelEvent& event) { state->arriving.wheel += event.notches; }

void Receive(const platform::KeyEvent& event) {
  if (event.down) state->arriving.pressedKeys.push_back(event.name);
}

void CancelPointer() {
  // The position moves off the screen in any case, but a release is queued only if the pointer was
  // down.
  Receive(platform::PointerEvent{.phase = platform::PointerPhase::Up, .x = kOffScreen.x, .y = kOffScreen.y});
}

void BeginFrame() {
  state->frames.Advance(state->position);
  // Whatever arrives from here on waits for the next frame.
  state->thisFrame = std::exchange(state->arriving, {});
  // Whole taps made while game time stands still are not saved up for physics to replay afterwards.
  std::deque<Edge>& unseen = state->steps.unseen;
  // As edges alternate, a press second from the end is followed by its release, and the two go
  // together. Release, press, release shrinks to the first release, which still ends a hold that
  // the steps have seen; a lone last press stays too.
  while (Time::Scale() == 0 && unseen.size() >= 2 && unseen[unseen.size() - 2].isPress) {
    unseen.erase(unseen.end() - 2, unseen.end());
  }
}

void BeginPhysicsStep() { state->steps.Advance(state->position); }

}  // namespace plumopal::Input
