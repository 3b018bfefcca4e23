#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace plumopal {

class RenderTexture;

/// Looks along its object's forward axis and draws what it sees over the whole screen, or into a texture.
/// Screen points are pixels from the bottom left; a depth is a distance along the forward axis.
class Camera final : public Component {
 public:
  enum class Projection { Perspective, Orthographic };
  /// What it wipes before it draws. `Color` wipes the depth as well.
  enum class Clear { Color, Depth, Nothing };

  struct Setup {
    Projection projection = Projection::Perspective;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearPlane = 0.1f;
    float farPlane = 200;
    LayerMask layers = LayerMask::All();
    /// Cameras draw from the lowest order to the highest.
    int order = 0;
    Clear clear = Clear::Color;
    Color background = Color::Hex(0xFFE9C2);
    /// Null for the screen.
    std::shared_ptr<RenderTexture> target;
  };

  Camera() = default;
  explicit Camera(Setup setup) : _settings(std::move(setup)) {}

  /// The cameras that are enabled on active objects, in drawing order. They count while their scene is being built.
  static std::vector<Camera*> All();
  /// The first of those that draws to the screen, or null.
  static Camera* Main();

  Setup& Settings() { return _settings; }
  const Setup& Settings() const { return _settings; }

  /// The size of the screen or of the target.
  Vec2 PixelSize() const;
  /// Width over height.
  float Aspect() const;
  /// From the world to clip space.
  Mat4 ViewProjection() const;

  /// The screen point in x and y, and the depth in z, which is negative behind the camera.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  /// The rectangle around the part of the box that is in front of the camera; it may reach beyond the screen.
  std::optional<Rect> ScreenRect(const Bounds& bounds) const;

  /// "fieldOfView" and "orthographicSize".
  std::optional<Property> FindProperty(std::string_view name) override;

 private:
  void OnAttach() override;

  /// Half the width and height of what is seen at that depth.
  Vec2 HalfExtent(float depth) const;
  Mat4 WorldToView() const;
  Vec2 ViewToScreen(const Vec3& point) const;

  Setup _settings;
};

}  // namespace plumopal
