/*
 * Turns the file's materials into the engine's, keeping their order so that a primitive's material
 * number still fits. One texture cache serves the whole run, so materials that use the same image
 * share its texture. The base colour picture becomes the base map and the emissive picture the
 * lightmap, while custom properties choose the shader and set its numbers.
 */
#include "engine/model/gltf_parts.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace plumopal::gltf {
namespace {

/// Makes one texture of each image, however many materials use it.
class Textures {
 public:
  explicit Textures(const File& file) : _file(file) {}

  /// Null for -1. `name` tells which picture it is if it turns out damaged.
  std::shared_ptr<const Texture> Get(int index, bool hasMipmaps, std::string name) {
    if (index < 0) return nullptr;
    const tinygltf::Model& document = _file.Document();
    const tinygltf::Texture& source = At(document.textures, index);
    // A texture that names no sampler repeats, which is glTF's default.
    const bool repeats =
        source.sampler < 0 || At(document.samplers, source.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
    // The key is the image alone, so its first use settles the wrapping, mipmaps and name for
    // later ones.
    auto& texture = _byImage[source.source];
    if (!texture) {
      texture = Texture::FromFile(_file.ViewBytes(At(document.images, source.source).bufferView),
                                  Texture::Sampling{repeats, hasMipmaps}, std::move(name));
    }
    return texture;
  }

 private:
  const File& _file;
  std::map<int, std::shared_ptr<const Texture>> _byImage;
};

Material ReadMaterial(const tinygltf::Material& source, Textures& textures) {
  const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
  // At refuses a factor with fewer than four numbers.
  const Vec4 color = ToSrgb({At(factor, 0), At(factor, 1), At(factor, 2), At(factor, 3)});
  Material::Setup setup{.color = {color.r, color.g, color.b, color.a},
                        .blend = source.alphaMode == "BLEND" ? gl::Blend::Alpha : gl::Blend::Opaque,
                        .isDoubleSided = source.doubleSided,
                        .name = WithoutBlenderSuffix(source.name)};
  if (const std::string shader = TextProperty(source.extras, "shader"); !shader.empty()) setup.shader = shader;
  const bool isScenery = setup.shader == "baked" || setup.shader == "unlit";

  // Like isScenery, this is taken before the setup is moved away on the next line.
  const std::string materialName = setup.name;
  Material material(std::move(setup));
  material.SetTexture(Material::kBaseMap, textures.Get(source.pbrMetallicRoughness.baseColorTexture.index, true,
                                                       materialName + " picture"));
  // Mipmaps would bleed the islands of a lightmap into each other.
  material.SetTexture("lightmap", textures.Get(source.emissiveTexture.index, false, materialName + " lightmap"));
  // Each number or switch among the custom properties is passed on under its own name.
  for (const auto& [name, value] : NumberProperties(source.extras)) material.SetFloat(name, value);
  material.Settings().isScenery = isScenery;
  return material;
}

}  // namespace

std::vector<std::shared_ptr<const Material>> ReadMaterials(const File& file) {
  // Image numbers have meaning within one file, so the cache must not outlive this call.
  Textures textures(file);
  std::vector<std::shared_ptr<const Material>> materials;
  for (const tinygltf::Material& source : file.Document().materials) {
    materials.push_back(std::make_shared<Material>(ReadMaterial(source, textures)));
  }
  return materials;
}

}  // namespace plumopal::gltf
