#include "engine/render/edge_smoother.h"

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/shader.h"

namespace plumopal {
namespace {

// Every OpenGL ES 3.0 device has as many.
constexpr int kSamples = 4;
// How far from a pixel the filter looks.
constexpr int kFilterReach = 3;

void AttachSamples(gl::Handle& renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void DrawPass(std::string_view shaderName) {
  const auto shader = Shader::Named(shaderName);
  if (shader && shader->Use()) gl::DrawFullScreen();
}

}  // namespace

void EdgeSmoother::Begin(glm::ivec2 size) {
  if (std::exchange(_size, size) != size) Allocate();
  glBindFramebuffer(GL_FRAMEBUFFER, _method == Method::Multisample ? _samplesFramebuffer.Name() : 0);
  glViewport(0, 0, size.x, size.y);
}

void EdgeSmoother::Allocate() {
  glBindTexture(GL_TEXTURE_2D, _picture.Name());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, _size.x, _size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  if (_method == Method::Filter) return;

  glBindFramebuffer(GL_FRAMEBUFFER, _pictureFramebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _samplesFramebuffer.Name());
  AttachSamples(_samples, GL_COLOR_ATTACHMENT0, GL_RGB8, _size);
  AttachSamples(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _size);
}

void EdgeSmoother::Finish(const Rect& focus) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _picture.Name());
  gl::Apply({.blend = gl::Blend::Opaque});
  _method == Method::Multisample ? Resolve() : Filter(focus.Intersection({{}, _size}));
}

void EdgeSmoother::Resolve() {
  // Samples resolve only into their own format, and the screen's may be another.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureFramebuffer.Name());
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawPass("copy");
}

void EdgeSmoother::Filter(const Rect& focus) {
  if (focus.IsEmpty()) return;
  const glm::ivec2 low(focus.min);
  const glm::ivec2 high(focus.max);
  const glm::ivec2 copyLow = glm::max(low - kFilterReach, 0);
  const glm::ivec2 copySize = glm::min(high + kFilterReach, _size) - copyLow;
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, copyLow.x, copyLow.y, copyLow.x, copyLow.y, copySize.x, copySize.y);

  // A software renderer runs both sides of every branch, but it does skip pixels that fail the stencil test. So a
  // cheap pass marks the flat pixels, and the costly one gets only the few that are left.
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  // It leaves the colours as they are: it only marks.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawPass("copy_flat");
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  DrawPass("smooth_edges");
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace plumopal
