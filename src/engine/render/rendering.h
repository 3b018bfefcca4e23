#pragma once

#include "engine/reactive/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

/// Drawing the screen. It changes no state of the game, and a run that never draws never touches GL.
namespace plumopal::Rendering {

/// Draws the cameras in their order, smooths the edges and then draws the overlays. It does not present the frame.
gl::Statistics DrawFrame();

/// Raised last in each drawn frame, with the screen's framebuffer and viewport in place.
Event<>& DrawOverlays();

/// The picture that was drawn last, until it is presented.
Bitmap ReadFrame();

/// Clears the screen and covers it with one textured quad: the least that a frame can cost, to measure others by.
void DrawFloorFrame();
void WaitForGpu();

/// The main loop's side, at the end of every frame, drawn or not: lets the cameras that target a texture paint it.
void PaintRenderTextures();

}  // namespace plumopal::Rendering
