#include "engine/render/edge_smoother.h"

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/shader.h"

namespace plumopal {
namespace {

// Every OpenGL ES 3.0 device has as many.
constexpr int kSamples = 4;

void AttachStorage(gl::Handle& renderbuffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void DrawPass(std::string_view shaderName) {
  const auto shader = Shader::Named(shaderName);
  if (shader && shader->Use()) gl::DrawFullScreen();
}

}  // namespace

void EdgeSmoother::Begin(glm::ivec2 size) {
  if (std::exchange(_size, size) != size) Allocate();
  // For the filter. This early, a software renderer does it while it would otherwise wait for vertices.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::ClearDepthAndStencil();
  gl::StartFilling();
  glBindFramebuffer(GL_FRAMEBUFFER,
                    (_method == Method::Multisample ? _samplesFramebuffer : _pictureFramebuffer).Name());
  glViewport(0, 0, size.x, size.y);
}

void EdgeSmoother::Allocate() {
  glBindTexture(GL_TEXTURE_2D, _picture.Name());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, _pictureFramebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);

  const int samples = _method == Method::Multisample ? kSamples : 0;
  if (samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, _samplesFramebuffer.Name());
    AttachStorage(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, _size);
  }
  AttachStorage(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, _size);
}

void EdgeSmoother::Finish() {
  if (_method == Method::Multisample) {
    // Samples resolve only into their own format, and the screen's may be another.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureFramebuffer.Name());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _picture.Name());
  gl::Apply({.blend = gl::Blend::Opaque});
  _method == Method::Multisample ? DrawPass("copy") : Filter();
}

// A software renderer runs both sides of every branch, but it does skip pixels that fail the stencil test. So a cheap
// pass copies and marks the flat pixels, and the costly one gets only the few that are left.
void EdgeSmoother::Filter() {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  DrawPass("copy_flat");
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  DrawPass("smooth_edges");
  glDisable(GL_STENCIL_TEST);
}

}  // namespace plumopal
