/*
 * Makes GL objects on demand, deletes them with their handles, and sets the state for drawing.
 * `Apply` writes all the blend, depth, culling and winding state each time, so none of it carries
 * over from the previous draw.
 */
#include "engine/render/gl.h"

#include <string>

#include <GLES3/gl3.h>

#include "engine/base/run_local.h"

namespace plumopal::gl {
namespace {

struct Device {
  // Needs a current GL context: without one `glGetString` has no name to give, and a string cannot
  // be made from null.
  std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  bool isSoftware = name.starts_with("llvmpipe") || name.starts_with("softpipe");
};

RunLocal<Device> device;
RunLocal<Statistics> statistics;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// Swaps instead of deleting: the old object passes to `other`, whose destructor deletes it.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_name, other._name);
  return *this;
}

Handle::~Handle() {
  if (!Exists()) return;
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
  }
}

unsigned Handle::Name() {
  if (Exists()) return _name;
  switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
  }
  return _name;
}

void Apply(const State& state) {
  Switch(GL_BLEND, state.blend != Blend::Opaque);
  switch (state.blend) {
    case Blend::Opaque: break;
    // The source is premultiplied, so it is added as it is: half transparent red, (0.5, 0, 0,
    // 0.5), over white gives (1, 0.5, 0.5).
    case Blend::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
    case Blend::Multiply: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
  }
  Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
  // `Overwrite` keeps the test on but lets everything pass, because GL writes no depth while the
  // test is disabled.
  glDepthFunc(state.depth == Depth::Overwrite ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite);
  Switch(GL_CULL_FACE, state.cullsBackFaces);
  glFrontFace(state.isMirrored ? GL_CCW : GL_CW);
}

void Scissor(const std::optional<Rect>& area) {
  if (!area) return glDisable(GL_SCISSOR_TEST);
  // Rounds the corners, not the size, so that neighbours still meet: 0 to 10.4 and 10.4 to 20
  // become 0 to 10 and 10 to 20.
  const glm::ivec2 min(glm::round(area->min));
  const glm::ivec2 size = glm::ivec2(glm::round(area->max)) - min;
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepthAndStencil() {
  // `glClear` obeys the depth mask, which an earlier `Apply` may have left off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DrawFullScreen() {
  // With no vertex array bound there are no attributes, so the shader has to place the three
  // vertices itself.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics->drawCalls;
  ++statistics->triangles;
}

bool IsSoftware() { return device->isSoftware; }

void StartFilling() {
  if (IsSoftware()) glFlush();
}

Statistics& FrameStatistics() { return *statistics; }

}  // namespace plumopal::gl
