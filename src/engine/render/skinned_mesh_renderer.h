#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace plumopal {

/// Shows a mesh that follows a skeleton of objects. The vertices of a bone that is not bound follow its own object.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  explicit SkinnedMeshRenderer(Setup setup);

  /// One object for each of the mesh's bones, in their order.
  void SetBones(std::vector<Ref<Object>> bones);
  /// Binds each bone to the object of its name at or below `skeleton`. One that is not there is reported.
  void BindBones(Object& skeleton);

  /// The mesh in its present pose and in its object's space, with no skin and no morph targets: for ray casts.
  std::shared_ptr<const Mesh> BakePose() const;

  Bounds WorldBounds() const override;

 private:
  std::shared_ptr<const std::vector<Mat4>> BoneMatrices() const override;
  Mat4 BoneMatrix(std::size_t bone) const;

  std::vector<Ref<Object>> _bones;
};

}  // namespace plumopal
