/*
 * Turns a loaded model into a tree of objects below a parent. AddModel fills a root object, then
 * walks the model's nodes from the roots down, furnishing an object for each node it reaches and
 * noting it in a list indexed by node number. Bones are bound in a second pass over that list,
 * since a bone may be a node whose object is made after the skinned one that names it. A node's
 * numbers stay on its object as a component, where NodeNumber finds them later.
 */
#include "engine/model/add_model.h"

#include "engine/animation/model_clips.h"
#include "engine/base/missing.h"
#include "engine/model/model.h"
#include "engine/physics/colliders.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace plumopal {
namespace {

struct NodeNumbers final : Component {
  explicit NodeNumbers(const Model::Node& node) : numbers(node.numbers) {}

  // The transparent comparator lets NodeNumber search with a string_view without building a
  // string.
  std::map<std::string, float, std::less<>> numbers;
};

/// Keeps the model in the resource cache, so that the next one shares its meshes and textures.
struct ModelInUse final : Component {
  explicit ModelInUse(std::shared_ptr<const Model> used) : model(std::move(used)) {}

  std::shared_ptr<const Model> model;
};

void AddCollider(Object& object, const Model::Node& node) {
  // A node without a mesh still gets bounds, so an empty node can carry a box, sphere or capsule.
  const Bounds bounds = node.mesh ? node.mesh->bounds : Bounds::Around({}, Vec3(1));
  const Vec3 center = bounds.Center();
  const Vec3 size = bounds.Size();
  switch (node.collider) {
    case Model::Collider::None: break;
    case Model::Collider::Box: object.Add<BoxCollider>({.center = center, .size = size}); break;
    case Model::Collider::Sphere:
      // Half the longest side: bounds of 2 by 4 by 3 give a radius of 2.
      object.Add<SphereCollider>({.center = center, .radius = std::max({size.x, size.y, size.z}) / 2});
      break;
    case Model::Collider::Capsule:
      // The capsule stands along y: bounds of 1 by 2 by 0.6 give radius 0.5 and height 2.
      object.Add<CapsuleCollider>({.center = center, .radius = std::max(size.x, size.z) / 2, .height = size.y});
      break;
    case Model::Collider::Mesh: object.Add<MeshCollider>({.mesh = node.mesh}); break;
  }
}

void Furnish(Object& object, const Model::Node& node) {
  object.SetLocalPosition(node.position);
  object.SetLocalRotation(node.rotation);
  object.SetLocalScale(node.scale);
  object.SetTag(node.tag);
  object.SetActive(!node.isHidden);
  if (!node.layer.empty()) object.SetLayer(LayerMask::Named(node.layer));
  if (!node.numbers.empty()) object.Add<NodeNumbers>(node);
  if (!node.bones.empty()) {
    object.Add<SkinnedMeshRenderer>({node.mesh, node.materials});
  } else if (node.mesh) {
    object.Add<MeshRenderer>({node.mesh, node.materials});
  }
  AddCollider(object, node);
}

void AddNodes(Object& parent, const Model& model, const std::vector<std::size_t>& indices,
              std::vector<Ref<Object>>& objects) {
  for (const std::size_t index : indices) {
    const Model::Node& node = model.nodes[index];
    Object& object = parent.AddChild(node.name);
    // Nodes that the roots do not lead to leave their slot empty.
    objects[index] = object;
    Furnish(object, node);
    AddNodes(object, model, node.children, objects);
  }
}

void BindSkins(const Model& model, const std::vector<Ref<Object>>& objects) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i] || model.nodes[i].bones.empty()) continue;
    std::vector<Ref<Object>> bones;
    for (const std::size_t bone : model.nodes[i].bones) bones.push_back(objects[bone]);
    // Furnish gave this renderer to the nodes that have bones, so Get finds it here.
    objects[i]->Get<SkinnedMeshRenderer>()->SetBones(std::move(bones));
  }
}

}  // namespace

Object& AddModel(Object& parent, std::string_view path) {
  const auto model = Resources::Load<Model>(path);
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
  const std::string name(path.substr(path.rfind('/') + 1));
  return parent.AddChild(name, [&](Object& root) {
    if (!model) return;
    root.Add<ModelInUse>(model);
    root.Add<ModelClips>(model->clips);
    std::vector<Ref<Object>> objects(model->nodes.size());
    AddNodes(root, *model, model->roots, objects);
    BindSkins(*model, objects);
  });
}

float NodeNumber(const Object& object, std::string_view name) {
  if (const auto* node = object.Get<NodeNumbers>()) {
    if (const auto number = node->numbers.find(name); number != node->numbers.end()) return number->second;
  }
  Missing::Report("node property", object.Name() + "." + std::string(name));
  return 0;
}

}  // namespace plumopal
