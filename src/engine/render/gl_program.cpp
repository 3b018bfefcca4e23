/*
 * Compiles and links two shaders, then looks up the active uniforms once, so that setting one
 * later costs a map lookup and not a query to GL. The constructor throws if a stage does not
 * compile or the program does not link. After that `Use` has to come before `Set`, which writes to
 * whichever program is in use.
 */
#include "engine/render/gl_program.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace plumopal::gl {
namespace {

using Text = std::array<char, 512>;

std::string FirstLine(const Text& text) {
  // The text has to end in a zero, which the zeroed arrays and GL's own ending provide. Without a
  // line break the whole text is returned.
  const std::string_view lines(text.data());
  return std::string(lines.substr(0, lines.find('\n')));
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on for as long as the program holds it.
  glDeleteShader(shader);

  // The shader can still be queried, as the program holds it. If this throws, the constructor's
  // unwinding destroys the handle, and the shader goes with the program.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  Text message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  throw std::runtime_error(FirstLine(message));
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  Text message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  throw std::runtime_error(FirstLine(message));
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = _handle.Name();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  Link(program);

  // Only active uniforms are listed: one that the shaders declare but do not use may be missing,
  // and then `Has` is false.
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    Text name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &length, &type, name.data());
    // An array is listed as its first element.
    const std::string_view listed(name.data());
    // The map's key drops the index, so an array listed as "points[0]" is found as "points".
    _locations.emplace(listed.substr(0, listed.find('[')), glGetUniformLocation(program, name.data()));
    if (type == GL_FLOAT && length == 1) _floats.emplace_back(listed);
  }
}

void Program::Use() { glUseProgram(_handle.Name()); }

void Program::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }

void Program::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, const Vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, const Vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, const Color& value) {
  glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
  // Goes without transposing, because glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
  // An empty span has no `front` to point at.
  if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

// Takes the unit's number, such as 0 for `GL_TEXTURE0`, not the texture's name.
void Program::SetSampler(std::string_view uniform, int unit) { glUniform1i(Location(uniform), unit); }

int Program::Location(std::string_view uniform) const {
  const auto found = _locations.find(uniform);
  // GL silently ignores a value that is set at location -1.
  return found == _locations.end() ? -1 : found->second;
}

}  // namespace plumopal::gl
