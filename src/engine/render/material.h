#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/color.h"
#include "engine/render/gl.h"

namespace plumopal {

class Shader;
class Texture;

namespace gl {
class Program;
}

/// A shader and the values to draw with. A parameter fills the uniform of its name and defines HAS_name (less a
/// leading underscore) in the shader, so a feature costs nothing to the materials that do not ask for it; a shader
/// that does without the define costs one compiled program fewer. A float uniform that the material has no parameter
/// for is 0.
class Material {
 public:
  /// The texture on the first UV set.
  static constexpr std::string_view kBaseMap = "baseMap";

  struct Setup {
    std::string shader = "lit";
    /// Multiplies the vertex colours and the base map.
    Color color;
    /// Anything but `Opaque` is drawn afterwards, from back to front, and hides nothing.
    gl::Blend blend = gl::Blend::Opaque;
    bool isDoubleSided = false;
    /// Among opaque things, and among transparent ones, a higher order is drawn later wherever it is.
    int order = 0;
    std::string name;
    /// Promises that its textures never change and that it looks the same from every side, so that a picture of it
    /// can be kept.
    bool isScenery = false;

    bool operator==(const Setup&) const = default;
  };

  explicit Material(Setup setup);

  bool operator==(const Material&) const = default;

  Setup& Settings() { return _settings; }
  const Setup& Settings() const { return _settings; }

  /// 0 until it is set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
  /// Null takes the parameter away. The material stops being scenery.
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

  /// Puts the shader to use with these values and further `defines`. While drawing only. Null when it is unusable.
  gl::Program* Use(std::string defines) const;

 private:
  using Value = std::variant<float, Color, std::shared_ptr<const Texture>>;

  Setup _settings;
  std::map<std::string, Value, std::less<>> _parameters;
};

}  // namespace plumopal
