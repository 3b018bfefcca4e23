/*
 * Poses a mesh by the objects that stand for its bones. _bones runs parallel to the bones of the
 * mesh, and SetBones and BindBones keep its length, so one index serves both lists. BoneMatrix
 * makes the matrix from the mesh's space to the world, on which the bounds, the matrices for
 * drawing and the baked pose all rest.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <utility>

#include <glm/matrix.hpp>

#include "engine/base/missing.h"
#include "engine/scene/object.h"

namespace plumopal {

SkinnedMeshRenderer::SkinnedMeshRenderer(Setup setup)
    : MeshRenderer(std::move(setup)), _bones(GetMesh()->bones.size()) {}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Object>> bones) {
  // A list that is too short leaves the remaining bones unbound, and surplus objects are dropped.
  bones.resize(_bones.size());
  _bones = std::move(bones);
}

void SkinnedMeshRenderer::BindBones(Object& skeleton) {
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const std::string& name = GetMesh()->bones[i].name;
    _bones[i] = skeleton.TryFind(name);
    if (!_bones[i]) Missing::Report("bone", name);
  }
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::BakePose() const {
  const Mesh& mesh = *GetMesh();
  const auto baked = std::make_shared<Mesh>(Mesh{.positions = Shape() ? Shape()->positions : mesh.positions,
                                                 .uvs = mesh.uvs,
                                                 .uvs2 = mesh.uvs2,
                                                 .indices = mesh.indices,
                                                 .parts = mesh.parts});
  const Mat4& toWorld = Owner().WorldMatrix();
  // An object scaled to nothing along an axis, such as (1, 0, 1), has determinant 0 and no
  // inverse, so a zero matrix stands in.
  const Mat4 toLocal = glm::determinant(toWorld) == 0 ? Mat4(0) : glm::inverse(toWorld);
  std::vector<Mat4> bones;
  bones.reserve(_bones.size());
  // For an unbound bone the two matrices cancel out, so its vertices keep their rest position.
  for (std::size_t i = 0; i < _bones.size(); ++i) bones.push_back(toLocal * BoneMatrix(i));

  for (std::size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
    const auto& [indices, weights] = mesh.skin[vertex];
    // The position is set to zero because the loop below adds up the share of each bone in it.
    const Vec3 rest = std::exchange(baked->positions[vertex], Vec3());
    for (int i = 0; i < Vec4::length(); ++i) {
      // If bones weighted 0.75 and 0.25 take the point to x = 4 and x = 8, it ends at 3 + 2 = 5.
      // The index of an influence without weight is never looked up.
      if (weights[i] > 0) baked->positions[vertex] += TransformPoint(bones[indices[i]], rest) * weights[i];
    }
  }
  baked->FitBounds();
  return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  std::optional<Bounds> all;
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const std::optional<Bounds>& rest = GetMesh()->bones[i].bounds;
    // Bones without bounds are passed over; if none has any, the bounds of the plain mesh serve.
    if (!rest) continue;
    const Bounds posed = rest->Transformed(BoneMatrix(i));
    all = all ? all->Including(posed.min).Including(posed.max) : posed;
  }
  return all ? *all : MeshRenderer::WorldBounds();
}

std::shared_ptr<const std::vector<Mat4>> SkinnedMeshRenderer::BoneMatrices() const {
  const auto matrices = std::make_shared<std::vector<Mat4>>(_bones.size());
  for (std::size_t i = 0; i < _bones.size(); ++i) (*matrices)[i] = BoneMatrix(i);
  return matrices;
}

Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const {
  const Object* object = _bones[bone].Get();
  // Read from the right: inverseBind takes a vertex from the mesh's space to the bone's, and the
  // object then places it in the world.
  return object ? object->WorldMatrix() * GetMesh()->bones[bone].inverseBind : Owner().WorldMatrix();
}

}  // namespace plumopal
