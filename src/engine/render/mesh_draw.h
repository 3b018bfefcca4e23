#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace plumopal {

class Material;
struct View;

/// A mesh's vertices with its morph targets mixed in.
struct MorphedShape {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

/// One draw call, which holds all that it needs and so can be kept for later.
struct MeshDraw {
  /// While drawing only.
  void Draw(const View& view) const;

  std::shared_ptr<const Mesh> mesh;
  Mesh::Part part;
  std::shared_ptr<const Material> material;
  Mat4 toWorld;
  /// For a skinned mesh, from its space to the world through each bone. They take the place of `toWorld`.
  std::shared_ptr<const std::vector<Mat4>> bones;
  /// Null for the mesh's own vertices.
  std::shared_ptr<const MorphedShape> shape;
};

/// Frees the GPU's copies of the meshes and shapes that are gone.
void ReleaseUnusedMeshBuffers();

}  // namespace plumopal
