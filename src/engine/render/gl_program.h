#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl.h"

namespace plumopal::gl {

/// A vertex and a fragment shader, linked.
class Program {
 public:
  /// Throws `std::runtime_error` with the compiler's message.
  Program(const std::string& vertexSource, const std::string& fragmentSource);

  void Use();
  bool Has(std::string_view uniform) const { return _locations.contains(uniform); }
  /// Its uniforms that hold one float each.
  const std::vector<std::string>& Floats() const { return _floats; }

  // For the program in use. A uniform that it does not have is passed over.
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, const Vec3& value);
  void Set(std::string_view uniform, const Vec4& value);
  void Set(std::string_view uniform, const Color& value);
  void Set(std::string_view uniform, const Mat4& value);
  void Set(std::string_view uniform, std::span<const Vec4> values);
  /// Points a sampler at a texture unit.
  void SetSampler(std::string_view uniform, int unit);

 private:
  int Location(std::string_view uniform) const;

  Handle _handle{Handle::Kind::Program};
  std::map<std::string, int, std::less<>> _locations;
  std::vector<std::string> _floats;
};

}  // namespace plumopal::gl
