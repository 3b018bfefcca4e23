/*
 * Builds one mesh from a glTF mesh by joining its primitives into common vertex lists and giving
 * each its own range of indices. ReadMesh sets up morphs and bones first, because the reader of a
 * primitive consults them to know whether it needs skin weights and how many morph targets to
 * expect. Primitives are then appended in file order, and the bounds are fitted once all vertices
 * are in. Positions, normals, triangle corners and bind matrices are mirrored into the engine's
 * space on the way.
 */
#include <algorithm>

#include "engine/model/gltf_parts.h"

namespace plumopal::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Adds one primitive to a mesh whose other primitives may have other attributes.
class PrimitiveReader {
 public:
  // The vertex count so far is noted before Read adds any: vertex n of this primitive becomes
  // _first + n in the mesh. A reader therefore serves one primitive, once.
  PrimitiveReader(const File& file, const tinygltf::Primitive& primitive, Mesh& mesh)
      : _file(file), _primitive(primitive), _mesh(mesh), _first(mesh.positions.size()) {}

  void Read() {
    Require(_primitive.mode == TINYGLTF_MODE_TRIANGLES && _primitive.attributes.contains("POSITION"),
            "a mesh is not made of triangles");
    // The positions set the vertex count that the other attributes must match.
    _count = At(_file.Document().accessors, _primitive.attributes.at("POSITION")).count;
    // glTF measures v from the top of the picture, so 0.25 becomes 0.75.
    const auto flipped = [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); };
    Append(_mesh.positions, Attribute<Vec3>("POSITION"), Mirrored);
    Append(_mesh.normals, Attribute<Vec3>("NORMAL"), Mirrored);
    Append(_mesh.uvs, Attribute<Vec2>("TEXCOORD_0"), flipped);
    Append(_mesh.uvs2, Attribute<Vec2>("TEXCOORD_1"), flipped);
    Append(_mesh.colors, LinearColors(), [](const Vec4& linear) {
      const Vec4 color = ToSrgb(linear);
      return Color{color.r, color.g, color.b, color.a};
    });
    // Weights in a mesh that is used without a skin are ignored.
    if (!_mesh.bones.empty()) ReadSkin();
    ReadMorphs();
    ReadIndices();
  }

 private:
  /// One for each vertex, or none when the primitive does not have it.
  template <class Element>
  std::vector<Element> Attribute(const Attributes& attributes, const std::string& name) const {
    if (!attributes.contains(name)) return {};
    std::vector<Element> elements = _file.Read<Element>(attributes.at(name));
    Require(elements.size() == _count, "a mesh's attributes differ in length");
    return elements;
  }

  template <class Element>
  std::vector<Element> Attribute(const std::string& name) const {
    return Attribute<Element>(_primitive.attributes, name);
  }

  /// Fills in defaults for the primitives that lack what another has.
  template <class List, class Source, class Convert>
  void Append(List& list, const Source& source, Convert convert) {
    // An attribute that no primitive has had so far stays an empty list.
    if (list.empty() && source.empty()) return;
    // If 4 vertices without colours are followed by 6 with them, the list grows to 10: the first 4
    // hold defaults and the new ones start at 4. A primitive that lacks the attribute just gets
    // the defaults.
    list.resize(_first + _count);
    std::ranges::transform(source, list.begin() + _first, convert);
  }

  std::vector<Vec4> LinearColors() const {
    const auto accessor = _primitive.attributes.find("COLOR_0");
    if (accessor == _primitive.attributes.end()) return {};
    if (At(_file.Document().accessors, accessor->second).type == TINYGLTF_TYPE_VEC4) return Attribute<Vec4>("COLOR_0");
    std::vector<Vec4> colors;
    // Colours without alpha become opaque.
    for (const Vec3& rgb : Attribute<Vec3>("COLOR_0")) colors.emplace_back(rgb, 1);
    return colors;
  }

  void ReadSkin() {
    const std::vector<Vec4> joints = Attribute<Vec4>("JOINTS_0");
    const std::vector<Vec4> weights = Attribute<Vec4>("WEIGHTS_0");
    // A primitive without weights would leave the skin list shorter than the positions, and the
    // two go by the same index.
    Require(!joints.empty() && !weights.empty(), "a skinned mesh has no weights");
    for (std::size_t vertex = 0; vertex < _count; ++vertex) {
      BoneWeights& skin = _mesh.skin.emplace_back();
      for (int i = 0; i < Vec4::length(); ++i) {
        skin.bones[i] = static_cast<std::uint8_t>(CheckedIndex(joints[vertex][i], _mesh.bones.size()));
      }
      const Vec4 shares = glm::clamp(weights[vertex], 0.0f, 1.0f);
      // Scales the shares to add up to 1: 0.5 and 0.3 become 0.625 and 0.375. A vertex whose
      // weights are all 0 keeps the defaults, which avoids dividing by zero.
      if (const float sum = glm::dot(shares, Vec4(1)); sum > 0) skin.weights = shares / sum;
    }
  }

  void ReadMorphs() {
    Require(_primitive.targets.size() == _mesh.morphs.size(), "a mesh's parts differ in their morph targets");
    for (std::size_t target = 0; target < _mesh.morphs.size(); ++target) {
      std::vector<Vec3> positions = Attribute<Vec3>(_primitive.targets[target], "POSITION");
      std::vector<Vec3> normals = Attribute<Vec3>(_primitive.targets[target], "NORMAL");
      // A target may lack positions or normals; zeros then stand for no change.
      positions.resize(_count);
      normals.resize(_count);
      for (std::size_t i = 0; i < _count; ++i) {
        // Vertices that a target leaves alone are not stored, which is why each offset carries its
        // vertex number.
        if (positions[i] == Vec3() && normals[i] == Vec3()) continue;
        _mesh.morphs[target].offsets.push_back(
            {static_cast<std::uint32_t>(_first + i), Mirrored(positions[i]), Mirrored(normals[i])});
      }
    }
  }

  void ReadIndices() {
    const std::vector<float> indices = _file.Numbers(_primitive.indices, 1);
    Require(indices.size() % 3 == 0, "a triangle is incomplete");
    // Noted before the indices are added, while the list's size is still this part's start.
    _mesh.parts.push_back(
        {static_cast<std::uint32_t>(_mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      // Mirroring turns a triangle inside out; swapping two corners turns it back.
      for (const std::size_t corner : {i, i + 2, i + 1}) {
        // In a primitive that starts at vertex 10, the corners 0, 1, 2 become 10, 12, 11.
        _mesh.indices.push_back(static_cast<std::uint32_t>(_first + CheckedIndex(indices[corner], _count)));
      }
    }
  }

  static std::size_t CheckedIndex(float index, std::size_t count) {
    // Must come before the cast, which is undefined for a float that is negative or too large for
    // the type.
    Require(index >= 0 && index < static_cast<double>(count),
            "a mesh refers to a vertex or bone that it does not have");
    return static_cast<std::size_t>(index);
  }

  const File& _file;
  const tinygltf::Primitive& _primitive;
  Mesh& _mesh;
  std::size_t _first;
  std::size_t _count = 0;
};

std::vector<Mesh::Bone> ReadBones(const File& file, const tinygltf::Skin& skin) {
  Require(!skin.joints.empty() && skin.joints.size() <= Mesh::kMaxBones, "a skin has no bones or too many");
  const std::vector<Mat4> inverseBinds = file.Read<Mat4>(skin.inverseBindMatrices);
  const Mat4 mirror = ComposeMatrix({}, {}, Mirrored(Vec3(1)));
  std::vector<Mesh::Bone> bones;
  bones.reserve(skin.joints.size());
  for (int i = 0; i < std::ssize(skin.joints); ++i) {
    bones.push_back({.name = WithoutBlenderSuffix(At(file.Document().nodes, skin.joints[i]).name),
                     .inverseBind = mirror * At(inverseBinds, i) * mirror});
  }
  return bones;
}

std::vector<MorphTarget> NameMorphs(const tinygltf::Mesh& mesh) {
  // The first primitive sets the number of targets, and ReadMorphs holds the others to it.
  std::vector<MorphTarget> morphs(At(mesh.primitives, 0).targets.size());
  if (!mesh.extras.Has("targetNames")) return morphs;
  const tinygltf::Value& names = mesh.extras.Get("targetNames");
  // Surplus names are dropped, and targets beyond the last name stay unnamed.
  for (std::size_t i = 0; i < std::min(morphs.size(), names.ArrayLen()); ++i) {
    morphs[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
  }
  return morphs;
}

}  // namespace

Mesh ReadMesh(const File& file, int meshIndex, int skin) {
  const tinygltf::Mesh& source = At(file.Document().meshes, meshIndex);
  Mesh mesh{.morphs = NameMorphs(source)};
  if (skin >= 0) mesh.bones = ReadBones(file, At(file.Document().skins, skin));
  for (const tinygltf::Primitive& primitive : source.primitives) PrimitiveReader(file, primitive, mesh).Read();
  mesh.FitBounds();
  return mesh;
}

}  // namespace plumopal::gltf
