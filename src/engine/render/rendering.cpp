/*
 * Puts each frame on the screen together. DrawFrame lets the render textures catch up, then shows
 * the world in one of three ways, as plain black, as a kept picture or drawn live through the edge
 * smoother, and raises the overlays last. The cover that the overlays set, the kept picture and
 * the hurry flag carry over from one frame to the next. PaintRenderTextures stands apart: it only
 * queues strokes, which the next DrawFrame carries out.
 */
#include "engine/render/rendering.h"

#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/window.h"
#include "engine/base/run_local.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"

namespace plumopal::Rendering {
namespace {

struct FloorPicture {
  static constexpr int kSide = 1024;
  Texture texture{Bitmap::Filled(kSide, kSide, Color::Hex(0x9F54D1)), {.hasMipmaps = false}};
};

/// The world's picture, kept while a shade covers it.
class StillWorld {
 public:
  // Cameras are compared by address and order. Another camera or another screen size calls for a
  // new picture, but a camera that merely moves does not.
  bool IsFor(const std::vector<Camera*>& cameras, glm::ivec2 size) const {
    return _isKept && _cameras == cameras && _size == size;
  }

  /// From the screen's framebuffer, which must be bound.
  void Keep(const std::vector<Camera*>& cameras, glm::ivec2 size) {
    // glTexStorage2D fixes the size of a texture for good, so a new screen size needs a new
    // texture.
    if (std::exchange(_size, size) != size || !_texture.Exists()) {
      _texture = gl::Handle(gl::Handle::Kind::Texture);
      glBindTexture(GL_TEXTURE_2D, _texture.Name());
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGB8, size.x, size.y);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    _cameras = cameras;
    _isKept = true;
  }

  void Forget() { _isKept = false; }

  void Draw() {
    const auto shader = Shader::Named("copy");
    if (!shader || !shader->Use()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    gl::Apply({.blend = gl::Blend::Opaque});
    gl::DrawFullScreen();
  }

 private:
  gl::Handle _texture{gl::Handle::Kind::Texture};
  glm::ivec2 _size;
  std::vector<Camera*> _cameras;
  bool _isKept = false;
};

RunLocal<Event<>> drawOverlays;
RunLocal<WorldCover> worldCover;
RunLocal<StillWorld> stillWorld;
RunLocal<FloorPicture> floorPicture;
RunLocal<EdgeSmoother> edgeSmoother;
RunLocal<Backdrop> backdrop;
RunLocal<bool> isHurried;

void BeginFrame() {
  Application::Platform().window.MakeCurrent();
  // Zeroed here so that DrawFrame returns the counts of its own frame alone, with the painting of
  // render textures included.
  gl::FrameStatistics() = {};
}

void BindScreen() {
  const glm::ivec2 size(Application::ScreenSize());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

void DrawCameras(const std::vector<Camera*>& cameras) {
  for (const Camera* camera : cameras) {
    const Camera::Setup& settings = camera->Settings();
    const bool isFirst = camera == cameras.front();
    const Color background = settings.clear == Camera::Clear::Color ? settings.background : kBlack;
    DrawQueue queue(*camera);
    // The first camera clears depth and color whatever its setting, since nothing of this frame
    // lies below it. A second camera with Clear::Nothing draws on into the depth of the first;
    // with any other setting it starts with fresh depth, and only Clear::Color also wipes the
    // color.
    if (settings.clear != Camera::Clear::Nothing || isFirst) gl::ClearDepthAndStencil();
    // When the backdrop has painted, it takes the place of the color clear below; when it returns
    // false, the clear happens as usual.
    const bool isCovered = isFirst && gl::IsSoftware() && !*isHurried && backdrop->Paint(queue, background);
    if (!isCovered && (isFirst || settings.clear == Camera::Clear::Color)) gl::ClearColor(background);
    gl::StartFilling();
    queue.Draw();
  }
}

/// Where the eye rests and edges move: around the characters, or the whole screen when there are none.
Rect FocusOf(const std::vector<Camera*>& cameras) {
  std::optional<Rect> focus;
  for (const Drawable* drawable : Drawable::All()) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(drawable);
    if (!skinned || !skinned->IsRunning()) continue;
    for (const Camera* camera : cameras) {
      if (!skinned->Owner().Layer().Overlaps(camera->Settings().layers)) continue;
      const std::optional<Rect> rect = camera->ScreenRect(skinned->WorldBounds());
      // A character wholly off the screen would stretch the focus for nothing. One that is partly
      // in sight counts with its whole rectangle, which is not clipped here.
      if (!rect || rect->Intersection({{}, Application::ScreenSize()}).IsEmpty()) continue;
      // Rectangles from (100, 100) to (200, 300) and from (400, 50) to (500, 200) give a focus
      // from (100, 50) to (500, 300).
      focus = focus ? focus->Including(rect->min).Including(rect->max) : *rect;
    }
  }
  return focus.value_or(Rect{{}, Application::ScreenSize()});
}

}  // namespace

gl::Statistics DrawFrame() {
  BeginFrame();
  ReleaseUnusedMeshBuffers();
  // Before the screen is bound, because this changes the framebuffer and the viewport, and before
  // the cameras draw, so that they sample textures that are up to date.
  RenderTexture::CatchUpAll();

  std::vector<Camera*> cameras = Camera::All();
  // Cameras with a target are painted into it by PaintRenderTextures and do not belong on the
  // screen.
  std::erase_if(cameras, [](const Camera* camera) { return camera->Settings().target != nullptr; });
  const glm::ivec2 size(Application::ScreenSize());
  // Read once, because the overlays raised below may set another cover, which is meant for the
  // next frame.
  const WorldCover cover = *worldCover;
  if (cameras.empty() || cover == WorldCover::Hidden) {
    BindScreen();
    gl::ClearColor(kBlack);
    gl::ClearDepthAndStencil();
  } else if (cover == WorldCover::Shaded && stillWorld->IsFor(cameras, size)) {
    BindScreen();
    gl::ClearDepthAndStencil();
    stillWorld->Draw();
  } else {
    edgeSmoother->Begin(size);
    DrawCameras(cameras);
    edgeSmoother->Finish(FocusOf(cameras));
  }
  if (cover == WorldCover::Shaded) {
    // This must come before the overlays, or the shade would be in the picture and darken it again
    // in the next frame. If the overlays of frame 1 ask for Shaded, frame 2 still draws the world
    // live and keeps it, and frame 3 is the first to show the picture.
    if (!stillWorld->IsFor(cameras, size)) stillWorld->Keep(cameras, size);
  } else {
    // Hidden forgets the picture too, so going from Hidden to Shaded draws the world anew.
    stillWorld->Forget();
  }
  drawOverlays->Raise();
  *isHurried = false;
  return gl::FrameStatistics();
}

// The flag holds until the next DrawFrame ends, even if that frame draws no camera.
void HurryNextFrame() { *isHurried = true; }

Event<>& DrawOverlays() { return *drawOverlays; }

void ForgetScenery() { backdrop->Forget(); }

void SetWorldCover(WorldCover cover) { *worldCover = cover; }

Bitmap ReadFrame() {
  const glm::ivec2 size(Application::ScreenSize());
  Bitmap frame{.width = size.x, .height = size.y};
  // glReadPixels writes four bytes per pixel, so the bitmap must have four channels: 1920 by 1080
  // takes 8,294,400 bytes. The cast comes first so that the product is not computed as an int.
  frame.pixels.resize(static_cast<std::size_t>(size.x) * size.y * frame.channels);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  return frame;
}

void DrawFloorFrame() {
  BeginFrame();
  BindScreen();
  gl::ClearColor(kBlack);
  gl::ClearDepthAndStencil();
  const auto shader = Shader::Named("copy");
  if (!shader || !shader->Use()) return;
  // The first call also uploads the texture, so it costs more than those that follow.
  floorPicture->texture.Bind(0);
  gl::Apply({.blend = gl::Blend::Opaque});
  gl::DrawFullScreen();
}

// Drawing calls may return before the GPU has done the work; this blocks until all of it is
// finished, which a time measurement needs.
void WaitForGpu() { glFinish(); }

void PaintRenderTextures() {
  for (const Camera* camera : Camera::All()) {
    if (const auto& target = camera->Settings().target) target->Paint(*camera);
  }
}

}  // namespace plumopal::Rendering
