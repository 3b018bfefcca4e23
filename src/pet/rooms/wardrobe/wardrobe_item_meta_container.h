#pragma once

#include <memory>

#include "engine/render/skinned_mesh_renderer.h"

namespace plumopal {

class Texture;

/// On each mesh of a piece of clothing. The mesh itself knows the names of its bones.
class WardrobeItemMetaContainer final : public Component {
 public:
  struct Setup {
    Ref<SkinnedMeshRenderer> renderer;
    std::shared_ptr<const Texture> alphaMask;
  };

  explicit WardrobeItemMetaContainer(const Setup& setup) : _renderer(setup.renderer), _alphaMask(setup.alphaMask) {}

  void ApplyBones(Object& targetSkeleton) { _renderer->BindBones(targetSkeleton); }
  /// Black where it hides the fur and white elsewhere, laid out like the fur's picture. Null when it is damaged.
  const std::shared_ptr<const Texture>& AlphaMask() const { return _alphaMask; }

 private:
  Ref<SkinnedMeshRenderer> _renderer;
  std::shared_ptr<const Texture> _alphaMask;
};

}  // namespace plumopal
