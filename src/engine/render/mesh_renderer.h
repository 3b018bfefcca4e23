#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh_draw.h"

namespace plumopal {

/// Shows a mesh where its object is, with a material for each of the mesh's parts and with its morph targets mixed in.
class MeshRenderer : public Drawable {
 public:
  struct Setup {
    std::shared_ptr<const Mesh> mesh;
    /// A part without one is not drawn.
    std::vector<std::shared_ptr<const Material>> materials;
  };

  explicit MeshRenderer(Setup setup);

  const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
  virtual Bounds WorldBounds() const;

  std::size_t PartCount() const { return _slots.size(); }
  const std::shared_ptr<const Material>& SharedMaterial(std::size_t part = 0) const { return _slots.at(part).material; }
  void SetMaterial(std::shared_ptr<const Material> material, std::size_t part = 0);
  /// A material that can be changed without touching other renderers: the first call copies the shared one.
  Material& OwnMaterial(std::size_t part = 0);

  /// 0 leaves the target out and 1 applies it fully. An unknown name is reported.
  void SetMorphWeight(std::string_view name, float weight);

  /// "morph.NAME"; and on its own copies of all its materials, "material.NAME" and "color.r", ".g", ".b" and ".a".
  std::optional<Property> FindProperty(std::string_view name) override;
  void Enqueue(DrawQueue& queue) const override;

 protected:
  virtual std::shared_ptr<const std::vector<Mat4>> BoneMatrices() const { return nullptr; }
  /// Null while no morph target is in use.
  const std::shared_ptr<const MorphedShape>& Shape() const;

 private:
  struct Slot {
    std::shared_ptr<const Material> material;
    /// The same material, once it is this renderer's own.
    Material* own = nullptr;
  };

  std::optional<std::size_t> FindMorph(std::string_view name) const;
  Property MaterialProperty(std::function<float(const Material&)> get, std::function<void(Material&, float)> set);

  std::shared_ptr<const Mesh> _mesh;
  std::vector<Slot> _slots;
  std::vector<float> _morphWeights;

  // The shape is mixed when it is asked for, and again only after the weights have changed.
  mutable std::shared_ptr<const MorphedShape> _shape;
  mutable std::vector<float> _shapeWeights;
};

/// Makes one copy of the material of that name and gives it to every renderer at or below `root` that uses the name,
/// so that they change together. Null, and reported, when none does.
std::shared_ptr<Material> CopyMaterialBelow(Object& root, std::string_view name);

}  // namespace plumopal
