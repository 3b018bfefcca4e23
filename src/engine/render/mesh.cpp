/*
 * Builds a square and fits the boxes around a mesh and around the vertices that each of its bones
 * moves.
 */
#include "engine/render/mesh.h"

namespace plumopal {

Mesh Mesh::Quad() {
  Mesh quad;
  quad.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quad.uvs2 = quad.uvs;
  for (const Vec2& uv : quad.uvs) quad.positions.emplace_back(uv - 0.5f, 0);
  quad.normals.assign(quad.positions.size(), -kForward);
  // Corner 0 is bottom left, 1 top left and 2 top right, so both triangles run clockwise as seen
  // from the front.
  quad.indices = {0, 1, 2, 0, 2, 3};
  quad.FitBounds();
  return quad;
}

void Mesh::FitBounds() {
  bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
  for (const Vec3& position : positions) bounds = bounds.Including(position);

  // Emptied first, so that a bone without weighted vertices ends with no box.
  for (Bone& bone : bones) bone.bounds.reset();
  for (std::size_t vertex = 0; vertex < skin.size(); ++vertex) {
    const Vec3& position = positions[vertex];
    for (int i = 0; i < Vec4::length(); ++i) {
      if (skin[vertex].weights[i] == 0) continue;
      std::optional<Bounds>& box = bones[skin[vertex].bones[i]].bounds;
      box = box ? box->Including(position) : Bounds{position, position};
    }
  }
}

}  // namespace plumopal
