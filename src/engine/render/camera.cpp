/*
 * Converts between world space, view space and screen pixels, and keeps the list of attached
 * cameras from which the drawing order is made. The conversions rest on `WorldToView` and on
 * `HalfExtent`, which gives the size of the view at a depth. Settings and the owner's pose are
 * read afresh on each call, so a change to them needs no update here.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/run_local.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"

namespace plumopal {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> attached;
};
RunLocal<Cameras> cameras;

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> all;
  // An entry can be null, so it is tested before use. `OnAttach` erases such entries before it
  // adds one, so that they do not pile up.
  for (const Ref<Camera>& camera : cameras->attached) {
    if (camera && camera->IsEnabled() && camera->Owner().IsActiveInHierarchy()) all.push_back(camera.Get());
  }
  // Stable, so that cameras of equal order keep the order in which they were attached: A, B and C
  // with orders 1, 0 and 0 give B, C, A.
  std::ranges::stable_sort(all, {}, [](const Camera* camera) { return camera->_settings.order; });
  return all;
}

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (!camera->_settings.target) return camera;
  }
  return nullptr;
}

void Camera::OnAttach() {
  std::erase(cameras->attached, Ref<Camera>());
  cameras->attached.emplace_back(this);
}

Vec2 Camera::PixelSize() const {
  // At least one pixel each way, because `Aspect` and `ScreenToWorld` divide by it.
  return glm::max(_settings.target ? _settings.target->Size() : Application::ScreenSize(), Vec2(1));
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Mat4 Camera::ViewProjection() const {
  const float near = _settings.nearPlane;
  // The extent is taken at the near plane, where a frustum is defined: 60 degrees and a near plane
  // of 0.1 give a half height of about 0.058.
  const Vec2 half = HalfExtent(near);
  const Mat4 projection = _settings.projection == Projection::Perspective
                              ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, _settings.farPlane)
                              : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, _settings.farPlane);
  return projection * WorldToView();
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec3 seen = TransformPoint(WorldToView(), point);
  return {ViewToScreen(seen), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
  // Undoes `ViewToScreen`: on a screen of 800 by 600, the point (600, 300) becomes (0.5, 0), half
  // way from the centre to the right edge.
  const Vec2 offset = (screenPoint / PixelSize() * 2.0f - 1.0f) * HalfExtent(depth);
  return Owner().Position() + Owner().Rotation() * Vec3(offset, depth);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const Vec3 origin = ScreenToWorld(screenPoint, _settings.nearPlane);
  return {origin, Normalized(ScreenToWorld(screenPoint, _settings.farPlane) - origin)};
}

std::optional<Rect> Camera::ScreenRect(const Bounds& bounds) const {
  const Mat4 worldToView = WorldToView();
  std::array<Vec3, 8> corners = bounds.Corners();
  for (Vec3& corner : corners) corner = TransformPoint(worldToView, corner);

  std::optional<Rect> rect;
  const auto include = [&](const Vec3& seen) {
    const Vec2 point = ViewToScreen(seen);
    rect = rect ? rect->Including(point) : Rect{point, point};
  };
  const float near = _settings.nearPlane;
  for (const Vec3& corner : corners) {
    if (corner.z < near) continue;
    include(corner);
    // Where the box passes through the near plane, the cut takes the place of the corners behind it.
    for (const Vec3& other : corners) {
      // The divisor is above zero, as `corner` is not before the near plane and `other` is. With a
      // near plane of 0.1 and depths of 2.1 and -1.9, the cut is at 2 / 4, half way.
      if (other.z < near) include(Lerp(corner, other, (corner.z - near) / (corner.z - other.z)));
    }
  }
  return rect;
}

std::optional<Property> Camera::FindProperty(std::string_view name) {
  float* value = name == "fieldOfView"        ? &_settings.fieldOfView
                 : name == "orthographicSize" ? &_settings.orthographicSize
                                              : nullptr;
  if (!value) return std::nullopt;
  // Both functions hold a pointer into `_settings`, so the property must not outlive the camera.
  return Property{[value] { return *value; }, [value](float next) { *value = next; }};
}

Vec2 Camera::HalfExtent(float depth) const {
  // In perspective this is negative behind the camera, which mirrors points there. `ScreenRect`
  // therefore cuts at the near plane first.
  const float halfHeight = _settings.projection == Projection::Perspective
                               ? std::tan(Radians(_settings.fieldOfView) / 2) * depth
                               : _settings.orthographicSize;
  return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToView() const {
  // The inverse of the owner's pose: a unit quaternion's conjugate undoes its turn. The position
  // is turned as well, because the matrix moves after it rotates. The owner's scale stays out.
  const Quat turn = glm::conjugate(Owner().Rotation());
  return ComposeMatrix(turn * -Owner().Position(), turn, Vec3(1));
}

Vec2 Camera::ViewToScreen(const Vec3& point) const {
  const Vec2 half = HalfExtent(point.z);
  // At depth 0 a perspective view has no size, and the point falls on the centre of the screen
  // instead of dividing by zero.
  const Vec2 offset = half.y == 0 ? Vec2() : Vec2(point) / half;
  return (offset + 1.0f) * 0.5f * PixelSize();
}

}  // namespace plumopal
