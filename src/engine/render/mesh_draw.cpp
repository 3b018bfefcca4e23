/*
 * Turns a `MeshDraw` into OpenGL calls: the material yields the program, the view, transforms and
 * light fill its uniforms, and then the mesh's buffers are bound and drawn. Buffers are made at
 * the first draw of a mesh or morphed shape and found again by its shared pointer, so later
 * changes to the data would not reach the GPU. `ReleaseUnusedMeshBuffers` drops the entries whose
 * data has no owner left.
 */
#include "engine/render/mesh_draw.h"

#include <cstddef>
#include <map>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

#include "engine/base/run_local.h"
#include "engine/render/gl_geometry.h"
#include "engine/render/gl_program.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace plumopal {
namespace {

// As in assets/Shaders/Include/mesh.glsl.
enum Location { kPosition, kNormal, kColor, kUv, kUv2, kBones, kWeights };

struct ShapeBuffers {
  template <class Shape>
  explicit ShapeBuffers(const Shape& shape) {
    positions.Upload(shape.positions);
    normals.Upload(shape.normals);
  }

  gl::Buffer positions;
  gl::Buffer normals;
};

struct MeshBuffers {
  explicit MeshBuffers(const Mesh& mesh) : shape(mesh) {
    Add(colors, mesh.colors, {kColor, 4});
    Add(uvs, mesh.uvs, {kUv, 2});
    Add(uvs2, mesh.uvs2, {kUv2, 2});
    if (!mesh.skin.empty()) {
      constexpr std::size_t kStride = sizeof(BoneWeights);
      Add(skin, mesh.skin, {kBones, 4, gl::Attribute::Type::Byte, kStride, offsetof(BoneWeights, bones)});
      geometry.SetAttribute(skin, {kWeights, 4, gl::Attribute::Type::Float, kStride, offsetof(BoneWeights, weights)});
      // Each vertex can only raise the count: weights of (0.5, 0, 0.5, 0) make it 3, since the
      // zero in between is counted, and later vertices are searched from the fourth weight on.
      boneInfluences = 0;
      for (const BoneWeights& weights : mesh.skin) {
        for (int i = boneInfluences; i < Vec4::length(); ++i) {
          if (weights.weights[i] != 0) boneInfluences = i + 1;
        }
      }
    }
    geometry.SetIndices(mesh.indices);
  }

  template <class List>
  void Add(gl::Buffer& buffer, const List& list, const gl::Attribute& attribute) {
    if (list.empty()) return;
    buffer.Upload(list);
    geometry.SetAttribute(buffer, attribute);
  }

  gl::Geometry geometry;
  ShapeBuffers shape;
  /// The most weights that any vertex has, counted up to its last that is not zero. Without weights of its own, a
  /// mesh takes the defaults of all four.
  int boneInfluences = Vec4::length();
  gl::Buffer colors, uvs, uvs2, skin;
};

/// The GPU's copy of each piece of data that is alive.
template <class Data, class Buffers>
class Uploads {
 public:
  Buffers& Of(const std::shared_ptr<const Data>& data) { return _buffers.try_emplace(data, *data).first->second; }
  void ReleaseUnused() {
    std::erase_if(_buffers, [](const auto& entry) { return entry.first.expired(); });
  }

 private:
  // Weak keys do not keep the data alive. They are ordered by owner, which stays the same after
  // the data has expired, so the map remains sorted and an expired entry is not taken for new
  // data.
  std::map<std::weak_ptr<const Data>, Buffers, std::owner_less<>> _buffers;
};

RunLocal<Uploads<Mesh, MeshBuffers>> meshes;
RunLocal<Uploads<MorphedShape, ShapeBuffers>> shapes;

/// The last row of each matrix is known, and leaving it out makes room for a third more bones.
std::vector<Vec4> TopRows(std::span<const Mat4> matrices) {
  std::vector<Vec4> rows;
  // 72 bones take 216 vectors instead of 288.
  rows.reserve(matrices.size() * 3);
  for (const Mat4& matrix : matrices) {
    for (int row = 0; row < 3; ++row) rows.push_back(glm::row(matrix, row));
  }
  return rows;
}

// A scale of (-1, 1, 1) has a negative determinant and turns the triangles' winding round, while
// (-1, -1, 1) does not. A skinned mesh is judged by `toWorld` too, though its vertices go through
// the bones.
gl::State StateFor(const Material::Setup& material, const Mat4& toWorld) {
  return {.blend = material.blend,
          .depth = material.blend == gl::Blend::Opaque ? gl::Depth::TestAndWrite : gl::Depth::Test,
          .cullsBackFaces = !material.isDoubleSided,
          .isMirrored = glm::determinant(toWorld) < 0};
}

}  // namespace

void MeshDraw::Draw(const View& view) const {
  gl::Program* program = material->Use(bones ? "SKINNED" : "");
  if (!program) return;
  program->Set("viewProjection", view.viewProjection);
  program->Set("eye", view.eye);
  program->Set("toWorld", bones ? TopRows(*bones) : TopRows({&toWorld, 1}));
  Lighting::Current().Upload(*program, view);
  gl::Apply(StateFor(material->Settings(), toWorld));

  MeshBuffers& buffers = meshes->Of(mesh);
  if (bones) program->Set("boneInfluences", static_cast<float>(buffers.boneInfluences));
  ShapeBuffers& vertices = shape ? shapes->Of(shape) : buffers.shape;
  // Set at each draw, because the geometry is shared by all draws of the mesh and the last one may
  // have used another morphed shape.
  buffers.geometry.SetAttribute(vertices.positions, {kPosition, 3});
  if (mesh->normals.empty()) {
    // Without an array for the attribute, the shader reads this constant for every vertex: a
    // normal that points up.
    glVertexAttrib3f(kNormal, 0, 1, 0);
  } else {
    buffers.geometry.SetAttribute(vertices.normals, {kNormal, 3});
  }
  if (mesh->colors.empty()) glVertexAttrib4f(kColor, 1, 1, 1, 1);
  buffers.geometry.Draw(part.first, part.count);
}

void ReleaseUnusedMeshBuffers() {
  meshes->ReleaseUnused();
  shapes->ReleaseUnused();
}

}  // namespace plumopal
