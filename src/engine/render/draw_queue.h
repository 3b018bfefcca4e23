#pragma once

#include <compare>
#include <functional>
#include <variant>
#include <vector>

#include "engine/render/mesh_draw.h"
#include "engine/render/view.h"

namespace plumopal {

class Camera;

/// What one camera is to draw: the opaque things, then the transparent ones from back to front.
class DrawQueue {
 public:
  explicit DrawQueue(const View& view) : _view(view) {}
  /// Asks every running `Drawable` on the camera's layers. Touches no GL.
  explicit DrawQueue(const Camera& camera);

  const View& GetView() const { return _view; }
  bool IsEmpty() const { return _items.empty(); }

  /// Leaves it out when its bounds, in the world, are out of sight.
  void Add(MeshDraw draw, const Bounds& bounds);
  /// For something transparent that draws itself, sorted by `order` and then by the depth of `center`. The function
  /// finds the camera's framebuffer, viewport and depth in place. Cameras that draw into a texture leave it out.
  void Add(std::function<void()> draw, const Vec3& center, int order = 0);

  /// The opaque, rigid things whose material is scenery.
  std::vector<MeshDraw> Scenery() const;
  void RemoveScenery(const std::function<bool(const MeshDraw&)>& isDone);

  /// Cuts its ties to the scene, so that drawing it in a later frame gives the picture of this one.
  void Freeze();
  void Draw();

 private:
  /// The lowest is drawn first.
  struct Rank {
    bool isTransparent = false;
    int order = 0;
    /// In software the scenery's pixels are filled while the skinning is worked out.
    bool isSkinned = false;
    /// Walls, floors and skies have few triangles and lie behind the rest, which their bounds cannot tell.
    int plainness = 0;
    float depth = 0;

    auto operator<=>(const Rank&) const = default;
  };

  // NOLINTNEXTLINE(bugprone-exception-escape): glm's matrices copy floats but do not say noexcept, so neither can it.
  struct Item {
    /// Null for anything else.
    const MeshDraw* AsScenery() const;

    Rank rank;
    std::variant<MeshDraw, std::function<void()>> draw;
  };

  View _view;
  std::vector<Item> _items;
};

}  // namespace plumopal
