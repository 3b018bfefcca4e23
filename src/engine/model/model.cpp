/*
 * Imports a .glb as a flat list of nodes in the file's order, with roots and children as indices
 * into it. Because node numbers stay as they were, joints and animation targets need no
 * translation. Parse reads the bare nodes, links them into a tree, then adds meshes and materials.
 * Clips come last, since their tracks take names from the nodes and morphs from the meshes. Import
 * gives null when there are no bytes to read, while damage throws.
 */
#include "engine/model/model.h"

#include <cmath>
#include <utility>

#include "engine/model/gltf_parts.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"

namespace plumopal {
namespace {

using gltf::At;
using gltf::Require;

// Building a scene recurses once for each level.
constexpr int kMaxDepth = 100;

// An empty list keeps the given default, but one that is too short is refused by At.
template <class Vector>
Vector VectorOr(const std::vector<double>& numbers, Vector vector) {
  for (int i = 0; i < Vector::length() && !numbers.empty(); ++i) {
    vector[i] = static_cast<float>(At(numbers, i));
    // Checked after the narrowing, so that a double too large for a float is caught as well.
    Require(std::isfinite(vector[i]), "a node's transform is not finite");
  }
  return vector;
}

Model::Collider ColliderNamed(const std::string& name) {
  using enum Model::Collider;
  if (name.empty()) return None;
  if (name == "box") return Box;
  if (name == "sphere") return Sphere;
  if (name == "capsule") return Capsule;
  Require(name == "mesh", "a node has an unknown collider");
  return Mesh;
}

Model::Node ReadNode(const tinygltf::Node& source) {
  Require(source.matrix.empty(), "a node has a matrix in place of a position, rotation and scale");
  // glTF stores x, y, z, w and defaults to no rotation; the Quat below takes w first.
  const Vec4 rotation = gltf::MirroredRotation(VectorOr(source.rotation, Vec4(0, 0, 0, 1)));
  Model::Node node{.name = gltf::WithoutBlenderSuffix(source.name),
                   .position = gltf::Mirrored(VectorOr(source.translation, Vec3())),
                   .rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z)),
                   .scale = VectorOr(source.scale, Vec3(1)),
                   .tag = gltf::TextProperty(source.extras, "tag"),
                   .layer = gltf::TextProperty(source.extras, "layer"),
                   .collider = ColliderNamed(gltf::TextProperty(source.extras, "collider")),
                   .numbers = gltf::NumberProperties(source.extras)};
  // Taken out of the numbers, so NodeNumber will not find it. A switch arrives here as 1 or 0.
  if (const auto hidden = node.numbers.extract("hidden")) node.isHidden = hidden.mapped() != 0;
  // Asks the source, because node.mesh stays empty until ReadMeshes runs.
  Require(node.collider != Model::Collider::Mesh || source.mesh >= 0, "a mesh collider has no mesh");
  return node;
}

void ReadMeshes(const gltf::File& file, Model& model) {
  const tinygltf::Model& document = file.Document();
  const auto materials = gltf::ReadMaterials(file);
  const auto plain = std::make_shared<const Material>(Material::Setup{});
  // Keyed by mesh and skin together, because bones are built into the mesh: nodes that use mesh 3
  // with skins 0 and 1 get two meshes, and those with the same pair share one.
  std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> meshes;

  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const tinygltf::Node& source = document.nodes[i];
    if (source.mesh < 0) continue;
    auto& mesh = meshes[{source.mesh, source.skin}];
    if (!mesh) mesh = std::make_shared<Mesh>(gltf::ReadMesh(file, source.mesh, source.skin));

    Model::Node& node = model.nodes[i];
    node.mesh = mesh;
    for (const tinygltf::Primitive& primitive : document.meshes[source.mesh].primitives) {
      // One material for each primitive, in the order of the mesh's parts.
      node.materials.push_back(primitive.material < 0 ? plain : At(materials, primitive.material));
    }
    if (source.skin < 0) continue;
    const std::vector<int>& joints = document.skins[source.skin].joints;
    // ReadBones has checked that each joint is a node, so AddModel can use these numbers as they
    // are.
    node.bones.assign(joints.begin(), joints.end());
  }
}

/// Links the listed nodes to their children, and those to theirs.
std::vector<std::size_t> Link(const tinygltf::Model& document, const std::vector<int>& indices, Model& model,
                              std::vector<char>& isLinked, int depth) {
  Require(depth < kMaxDepth, "its nodes are nested too deeply");
  for (const int index : indices) {
    // Arriving at a node twice also catches loops, which would otherwise recurse until the depth
    // limit.
    Require(!std::exchange(At(isLinked, index), true), "a node has two parents");
    model.nodes[index].children = Link(document, document.nodes[index].children, model, isLinked, depth + 1);
  }
  return {indices.begin(), indices.end()};
}

}  // namespace

std::shared_ptr<Model> Model::Import(const std::string& path) {
  const auto bytes = Resources::ReadFile(path, {".glb"});
  return bytes ? std::make_shared<Model>(Parse(*bytes)) : nullptr;
}

Model Model::Parse(std::string_view glb) {
  const gltf::File file(glb);
  const tinygltf::Model& document = file.Document();

  Model model;
  for (const tinygltf::Node& node : document.nodes) model.nodes.push_back(ReadNode(node));
  // Chars and not bools, because At returns a plain reference, which vector<bool> cannot give.
  std::vector<char> isLinked(model.nodes.size());
  // A file that names no default scene has -1 here, and its first scene is taken. Nodes outside
  // the scene stay in the list unlinked.
  model.roots = Link(document, At(document.scenes, std::max(document.defaultScene, 0)).nodes, model, isLinked, 0);
  ReadMeshes(file, model);
  model.clips = gltf::ReadClips(file, model.nodes);
  return model;
}

}  // namespace plumopal
