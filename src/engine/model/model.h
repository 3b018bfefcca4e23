#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/math.h"

namespace plumopal {

class Material;
struct Mesh;

/// A .glb file, checked and turned into the engine's left-handed space by mirroring x.
struct Model {
  static constexpr std::string_view kKind = "model";

  enum class Collider { None, Box, Sphere, Capsule, Mesh };

  struct Node {
    /// Without the ".001" by which Blender tells namesakes apart.
    std::string name;
    /// Places in `nodes`, like `bones` and `roots`.
    std::vector<std::size_t> children;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<const Material>> materials;
    std::vector<std::size_t> bones;

    // From its custom properties.
    std::string tag;
    std::string layer;
    bool isHidden = false;
    Collider collider = Collider::None;
    std::map<std::string, float, std::less<>> numbers;
  };

  static std::shared_ptr<Model> Import(const std::string& path);
  /// Throws a `std::exception`, with the reason, when the file is damaged.
  static Model Parse(std::string_view glb);

  /// They form a forest below the roots.
  std::vector<Node> nodes;
  std::vector<std::size_t> roots;
  Clips clips;
};

}  // namespace plumopal
