/*
 * Records clears and draw queues for each texture and replays them into its framebuffer when a
 * frame is drawn. Both Paint methods and Clear only change the notes. CatchUpAll walks the list
 * that the constructor and destructor keep up to date, and each texture then binds its
 * framebuffer, clears it and draws its strokes in the order they came.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/base/roster.h"
#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace plumopal {
namespace {

RunLocal<Roster<RenderTexture>> renderTextures;

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : Texture({.width = width, .height = height}, {.hasMipmaps = false}) {
  renderTextures->Add(*this);
}

RenderTexture::~RenderTexture() { renderTextures->Remove(*this); }

// Whatever still waits would be hidden by the clear, so it is dropped undrawn.
void RenderTexture::Clear(Color color) {
  _clearColor = color;
  _strokes.clear();
}

void RenderTexture::Paint(const Material& material) {
  const auto quad = std::make_shared<const Mesh>(Mesh::Quad());
  DrawQueue queue(View{.pixelSize = Size()});
  // The material is copied, so later changes to it do not reach this stroke. The scale is 2
  // because clip space, which the default view looks at, runs from -1 to 1.
  queue.Add({.mesh = quad,
             .part = quad->Whole(),
             .material = std::make_shared<Material>(material),
             .toWorld = ComposeMatrix({}, {}, Vec3(2))},
            quad->bounds);
  Add({std::move(queue)});
}

void RenderTexture::Paint(const Camera& camera) {
  const Camera::Setup& settings = camera.Settings();
  if (settings.clear == Camera::Clear::Color) Clear(settings.background);
  DrawQueue queue(camera);
  queue.Freeze();
  // An empty queue leaves no stroke, but a clear noted above still counts. With Clear::Nothing the
  // depth of the earlier strokes stays and can hide parts of this one.
  if (!queue.IsEmpty()) Add({std::move(queue), settings.clear != Camera::Clear::Nothing});
}

void RenderTexture::Add(Stroke stroke) {
  if (_strokes.size() == kMaxWaitingStrokes) _strokes.pop_front();
  _strokes.push_back(std::move(stroke));
}

void RenderTexture::CatchUpAll() {
  renderTextures->ForEach([](RenderTexture& texture) { texture.CatchUp(); });
}

void RenderTexture::CatchUp() {
  if (!_clearColor && _strokes.empty()) return;
  BindFramebuffer();
  // Taking the notes out as they are read keeps the next frame from painting them again. A new
  // texture always clears here first, since _clearColor starts out set; until then its content is
  // undefined.
  if (const auto color = std::exchange(_clearColor, std::nullopt)) {
    gl::ClearColor(*color);
    gl::ClearDepthAndStencil();
  }
  for (Stroke& stroke : std::exchange(_strokes, {})) {
    if (stroke.clearsDepth) gl::ClearDepthAndStencil();
    stroke.queue.Draw();
  }
}

void RenderTexture::BindFramebuffer() {
  const glm::ivec2 size(Size());
  // Asked before Name() is called, since the attachments below are made only once, for a new
  // framebuffer.
  const bool isNew = !_framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, size.x, size.y);
  if (!isNew) return;
  // GlName() uploads the texture if that has not happened yet, which gives it the storage that the
  // framebuffer needs.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
}

}  // namespace plumopal
