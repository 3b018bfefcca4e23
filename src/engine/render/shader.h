#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl_program.h"

namespace plumopal {

/// A GLSL ES 3.00 file below assets/Shaders that holds both stages. It is compiled once with VERTEX defined and once
/// with FRAGMENT; VARYING stands for `out` in the one and `in` in the other. A line `#include "Include/mesh"` stands
/// for that file. The version and the precision are put in front.
class Shader {
 public:
  static constexpr std::string_view kKind = "shader";

  Shader(std::string path, std::string source) : _path(std::move(path)), _source(std::move(source)) {}

  static std::shared_ptr<Shader> Import(const std::string& path);
  /// "lit" is assets/Shaders/lit.glsl. Null, after one log line, when it is absent.
  static std::shared_ptr<const Shader> Named(std::string_view name);

  bool Mentions(std::string_view word) const { return _source.find(word) != std::string::npos; }

  /// Puts to use the variant in which the given words, parted by blanks, are defined. While drawing only.
  /// Null, after one log line, when it does not compile.
  gl::Program* Use(const std::string& defines = {}) const;

 private:
  std::optional<gl::Program> Compile(const std::string& defines) const;

  std::string _path;
  std::string _source;
  mutable std::map<std::string, std::optional<gl::Program>> _variants;
};

}  // namespace plumopal
