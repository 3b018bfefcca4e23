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

/// How much of the world the overlays lay over it.
enum class WorldCover {
  None,
  /// A plain shade, at least half opaque, over the whole screen. What moves behind it is hard to see, so the world
  /// is drawn once and its picture kept for as long as the shade is there.
  Shaded,
  /// Something opaque over the whole screen: the world is not drawn.
  Hidden,
};

/// For a window that waits for its first picture: the next frame draws the still scenery live, which a software
/// driver does sooner while it is new to the shaders, and the one after keeps its picture.
void HurryNextFrame();

/// Said by the overlays as they are drawn, for the frames that follow.
void SetWorldCover(WorldCover cover);

/// For a scene that has gone: lets go of what the kept pictures of the world hold of it.
void ForgetScenery();

/// The picture that was drawn last, until it is presented.
Bitmap ReadFrame();

/// Clears the screen and covers it with one textured quad: the least that a frame can cost, to measure others by.
void DrawFloorFrame();
void WaitForGpu();

/// The main loop's side, at the end of every frame, drawn or not: lets the cameras that target a texture paint it.
void PaintRenderTextures();

}  // namespace plumopal::Rendering
