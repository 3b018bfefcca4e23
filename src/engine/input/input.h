#pragma once

#include <string_view>

#include "platform/window.h"
#include "engine/base/math.h"

/// The player's first finger, or the mouse, and the keys.
///
/// Each press and each release is seen by exactly one frame and by exactly one physics step, never both by the same
/// one: the pointer's functions answer for the physics step when they are called inside one.
namespace plumopal::Input {

/// In pixels from the bottom left.
Vec2 PointerPosition();
bool PointerPressed();
/// From the press, included, up to the release.
bool PointerHeld();
bool PointerReleased();

/// This frame's turn of the mouse wheel, in notches away from the player.
float Wheel();
/// Whether the key went down this frame. Named as on its cap: "Escape", "Space", "A".
bool KeyPressed(std::string_view name);

// The main loop's side.

void Receive(const platform::PointerEvent& event);
void Receive(const platform::WheelEvent& event);
void Receive(const platform::KeyEvent& event);
/// Lifts a finger that is down, far off the screen, so that it completes no tap and no drop.
void CancelPointer();
void BeginFrame();
void BeginPhysicsStep();

}  // namespace plumopal::Input
