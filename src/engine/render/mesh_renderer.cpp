/*
 * Keeps one material slot for each part of a mesh and turns the slots into draw calls when a queue
 * asks for them. Setting a morph weight only stores it; the shape is mixed from the weights when
 * it is next needed for drawing. Materials start out shared and are copied into a slot the first
 * time that something asks to change them, through `OwnMaterial` or a property. Giving a slot
 * another material ends that ownership.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/missing.h"
#include "engine/render/color_channel.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace plumopal {
namespace {

constexpr std::string_view kMorphPrefix = "morph.";
constexpr std::string_view kMaterialPrefix = "material.";
constexpr float kUnseenWeight = 0.001f;

// Gives null when every weight is under the threshold, so that the mesh's own vertices are drawn.
// Otherwise it makes a new shape each time, since queued draws may still hold the last one and the
// GPU's copies are kept per shape.
std::shared_ptr<const MorphedShape> Mix(const Mesh& mesh, const std::vector<float>& weights) {
  std::shared_ptr<MorphedShape> shape;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (std::abs(weights[i]) < kUnseenWeight) continue;
    if (!shape) shape = std::make_shared<MorphedShape>(mesh.positions, mesh.normals);
    for (const MorphTarget::Offset& offset : mesh.morphs[i].offsets) {
      shape->positions[offset.vertex] += offset.position * weights[i];
      if (!shape->normals.empty()) shape->normals[offset.vertex] += offset.normal * weights[i];
    }
  }
  return shape;
}

}  // namespace

// The mesh may not be null. Both weight lists start as equal zeros, so until a weight changes
// `Shape` mixes nothing and returns null.
MeshRenderer::MeshRenderer(Setup setup)
    : _mesh(std::move(setup.mesh)), _morphWeights(_mesh->morphs.size()), _shapeWeights(_morphWeights) {
  // A mesh without parts gets one slot. Missing materials become null and surplus ones are
  // dropped.
  setup.materials.resize(std::max<std::size_t>(_mesh->parts.size(), 1));
  for (auto& material : setup.materials) _slots.push_back({std::move(material)});
}

Bounds MeshRenderer::WorldBounds() const { return _mesh->bounds.Transformed(Owner().WorldMatrix()); }

void MeshRenderer::SetMaterial(std::shared_ptr<const Material> material, std::size_t part) {
  _slots.at(part) = {std::move(material)};
}

Material& MeshRenderer::OwnMaterial(std::size_t part) {
  Slot& slot = _slots.at(part);
  if (!slot.own) {
    // A part without a material gets a default one here, and is drawn from then on.
    const auto copy = std::make_shared<Material>(slot.material ? *slot.material : Material({}));
    // `own` points at what `material` keeps alive, so the returned reference is good only while
    // the slot keeps this material.
    slot = {copy, copy.get()};
  }
  return *slot.own;
}

void MeshRenderer::SetMorphWeight(std::string_view name, float weight) {
  if (const auto morph = FindMorph(name)) {
    _morphWeights[*morph] = weight;
  } else {
    Missing::Report("morph target", name);
  }
}

std::optional<Property> MeshRenderer::FindProperty(std::string_view name) {
  if (name.starts_with(kMorphPrefix)) {
    const auto morph = FindMorph(name.substr(kMorphPrefix.size()));
    if (!morph) return std::nullopt;
    // The list keeps its length after construction, so the pointer stays good as long as the
    // renderer lives.
    float* weight = &_morphWeights[*morph];
    return Property{[weight] { return *weight; }, [weight](float value) { *weight = value; }};
  }
  if (name.starts_with(kMaterialPrefix)) {
    const std::string parameter(name.substr(kMaterialPrefix.size()));
    return MaterialProperty([=](const Material& material) { return material.GetFloat(parameter); },
                            [=](Material& material, float value) { material.SetFloat(parameter, value); });
  }
  if (const ColorChannel channel = FindColorChannel(name, "color")) {
    return MaterialProperty([=](const Material& material) { return material.Settings().color.*channel; },
                            [=](Material& material, float value) { material.Settings().color.*channel = value; });
  }
  return std::nullopt;
}

void MeshRenderer::Enqueue(DrawQueue& queue) const {
  const Bounds bounds = WorldBounds();
  // Animations put a thing away by scaling it to nothing.
  if (bounds.Size() == Vec3() || !queue.GetView().Sees(bounds)) return;

  MeshDraw draw{.mesh = _mesh, .toWorld = Owner().WorldMatrix(), .bones = BoneMatrices(), .shape = Shape()};
  for (std::size_t part = 0; part < _slots.size(); ++part) {
    draw.part = _mesh->parts.empty() ? _mesh->Whole() : _mesh->parts[part];
    draw.material = _slots[part].material;
    if (draw.material) queue.Add(draw, bounds);
  }
}

const std::shared_ptr<const MorphedShape>& MeshRenderer::Shape() const {
  if (_shapeWeights != _morphWeights) {
    _shapeWeights = _morphWeights;
    _shape = Mix(*_mesh, _morphWeights);
  }
  return _shape;
}

std::optional<std::size_t> MeshRenderer::FindMorph(std::string_view name) const {
  // Among targets of the same name, the first is found.
  const auto morph = std::ranges::find(_mesh->morphs, name, &MorphTarget::name);
  if (morph == _mesh->morphs.end()) return std::nullopt;
  return morph - _mesh->morphs.begin();
}

Property MeshRenderer::MaterialProperty(std::function<float(const Material&)> get,
                                        std::function<void(Material&, float)> set) {
  // Reading asks the first part alone and gives 0 when that has no material.
  return {[this, get = std::move(get)] { return SharedMaterial() ? get(*SharedMaterial()) : 0; },
          [this, set = std::move(set)](float value) {
            // Writing reaches every part that has a material and skips the others, as
            // `OwnMaterial` would make one for them. Three parts that share a material end up with
            // three copies.
            for (std::size_t part = 0; part < _slots.size(); ++part) {
              if (SharedMaterial(part)) set(OwnMaterial(part), value);
            }
          }};
}

std::shared_ptr<Material> CopyMaterialBelow(Object& root, std::string_view name) {
  std::shared_ptr<Material> copy;
  for (const Object* object : root.Subtree()) {
    auto* renderer = object->Get<MeshRenderer>();
    for (std::size_t part = 0; renderer && part < renderer->PartCount(); ++part) {
      const auto& material = renderer->SharedMaterial(part);
      if (!material || material->Settings().name != name) continue;
      // The first match is the one copied. Renderers whose material merely bears the same name get
      // this copy too, in place of any that was their own.
      if (!copy) copy = std::make_shared<Material>(*material);
      renderer->SetMaterial(copy, part);
    }
  }
  if (!copy) Missing::Report("material", name);
  return copy;
}

}  // namespace plumopal
