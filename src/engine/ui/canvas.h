#pragma once

#include <optional>
#include <vector>

#include "engine/ui/element.h"

namespace plumopal {

class Camera;

/// Every overlay canvas is at least this big, whatever the shape of the screen.
inline constexpr Vec2 kDesignSize{1280, 720};

/// The root of a tree of elements.
class Canvas : public Element {
 public:
  /// Those that are active and enabled, from the back to the front: the world's canvases, then the overlays.
  static std::vector<Canvas*> BackToFront();
  /// The main loop's side: the last step of a frame.
  static void LayOutAll();

  /// Higher is in front.
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }

  /// The ray in world space through a point of the screen; nothing while no camera sees the canvas.
  virtual std::optional<Ray> RayThrough(Vec2 screenPoint) const = 0;
  /// Nothing for a point that cannot be seen from any side of the screen.
  virtual std::optional<Vec2> ToScreen(const Vec3& worldPoint) const = 0;
  virtual bool IsOverlay() const = 0;

  bool IsCanvas() const final { return true; }

 protected:
  Canvas(Vec2 size, int sortOrder) : Element(Sized(size)), _sortOrder(sortOrder) {}

  /// Before each layout.
  virtual void FitScreen() {}
  /// Of two canvases of one sort order the farther is behind, and then the one enabled first.
  virtual float Distance() const { return 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortOrder;
};

/// A canvas that covers the screen, over the scene. It sets its object's transform, so animate a child of it.
class OverlayCanvas final : public Canvas {
 public:
  explicit OverlayCanvas(int sortOrder = 0) : Canvas(kDesignSize, sortOrder) {}

  /// How many pixels a canvas unit covers on the present screen.
  static float PixelsPerUnit();

  std::optional<Ray> RayThrough(Vec2 screenPoint) const override;
  std::optional<Vec2> ToScreen(const Vec3& worldPoint) const override { return Vec2(worldPoint); }
  bool IsOverlay() const override { return true; }

 private:
  void OnAttach() override;
  void FitScreen() override;
};

/// A canvas that stands in the scene, centred on its object, and reads the right way round along the object's z axis.
class WorldCanvas final : public Canvas {
 public:
  struct Setup {
    Vec2 size{100, 100};
    /// The length of a canvas unit in the parent's space; it becomes the object's scale.
    float unit = 0.01f;
    int sortOrder = 0;
    /// Whether what stands in front hides it.
    bool isDepthTested = true;
    /// The camera through which it is pressed; the main camera when null.
    Ref<Camera> camera;
  };

  explicit WorldCanvas(const Setup& setup) : Canvas(setup.size, setup.sortOrder), _setup(setup) {}

  bool IsDepthTested() const { return _setup.isDepthTested; }

  std::optional<Ray> RayThrough(Vec2 screenPoint) const override;
  std::optional<Vec2> ToScreen(const Vec3& worldPoint) const override;
  bool IsOverlay() const override { return false; }

 private:
  void OnAttach() override;
  float Distance() const override;
  const Camera* Viewer() const;

  Setup _setup;
};

}  // namespace plumopal
