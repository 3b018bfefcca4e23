#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace plumopal {

struct View;

namespace gl {
class Program;
}

/// The light on whatever moves. Rooms have theirs baked in and take only the tint.
class Lighting final : public Component {
 public:
  struct Setup {
    /// The way to the key light as the camera sees it (x right, y up, z ahead), so that it flatters from every side.
    Vec3 toKey{-0.45f, 0.62f, -0.64f};
    Color key = Color::Hex(0xCCC6BC);
    /// The ambient light from above and from below.
    Color sky = Color::Hex(0xC4C2CC);
    Color ground = Color::Hex(0xBCA8A6);
    /// Multiplies all that is lit or baked; a dark blue makes night.
    Color tint;

    void Upload(gl::Program& program, const View& view) const;
  };

  Lighting() = default;
  explicit Lighting(Setup setup) : _settings(setup) {}

  /// That of the lighting which was enabled last and still runs, or else the defaults.
  static Setup Current();

  Setup& Settings() { return _settings; }

  /// "tint.r", "tint.g" and "tint.b".
  std::optional<Property> FindProperty(std::string_view name) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Setup _settings;
};

}  // namespace plumopal
