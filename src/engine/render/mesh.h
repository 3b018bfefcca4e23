#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace plumopal {

/// The bones that move one vertex, as places in `Mesh::bones`. The weights add up to 1.
struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};
};

/// A shape that can be mixed into a mesh. It lists only the vertices that it moves.
struct MorphTarget {
  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position;
    Vec3 normal;
  };

  std::string name;
  std::vector<Offset> offsets;
};

/// Triangles, as plain data. Share it as `std::shared_ptr<const Mesh>`: it must not change once it has been drawn.
/// Each list of vertex data is either empty or as long as `positions`.
struct Mesh {
  /// As many as fit the uniforms that every OpenGL ES 3.0 device has.
  static constexpr std::size_t kMaxBones = 72;

  /// A run of `indices` that one material draws.
  struct Part {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  struct Bone {
    std::string name;
    Mat4 inverseBind;              ///< From the mesh's space to the bone's, in the rest pose.
    std::optional<Bounds> bounds;  ///< Around the vertices that it moves, in the mesh's space.
  };

  /// A square 1 across in the xy plane, which a camera looking along +z sees upright.
  static Mesh Quad();

  /// Sets its own `bounds` and its bones'.
  void FitBounds();
  Part Whole() const { return {0, static_cast<std::uint32_t>(indices.size())}; }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  /// (0, 0) is a texture's bottom left corner.
  std::vector<Vec2> uvs;
  /// The second set, for lightmaps and painted masks.
  std::vector<Vec2> uvs2;
  std::vector<BoneWeights> skin;

  /// Three to a triangle, clockwise as seen from its front.
  std::vector<std::uint32_t> indices;
  /// None means one, of all the indices.
  std::vector<Part> parts;
  std::vector<Bone> bones;
  std::vector<MorphTarget> morphs;
  Bounds bounds;
};

}  // namespace plumopal
