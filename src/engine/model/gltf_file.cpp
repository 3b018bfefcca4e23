/*
 * Parses a .glb held in memory and hands out its numbers as floats once their range has been
 * checked. Numbers finds an accessor, gets its bytes through ViewBytes and has Unpack decode them
 * by component type. A failed check throws, so a caller never receives part of a result. The free
 * functions at the end turn custom properties, names and colours into the form that the rest of
 * the importer uses.
 */
#include "engine/model/gltf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace plumopal::gltf {
namespace {

// The library would hand over an image's bytes without having checked their range.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  // Returning true lets the parse go on; the picture's bytes are fetched later through ViewBytes,
  // which checks them.
  return true;
}

// Expects a count of at least 1, which Numbers ensures: with 0, count - 1 would wrap around.
template <class Component>
std::vector<float> Unpack(std::string_view bytes, std::size_t stride, const tinygltf::Accessor& accessor, int width) {
  const std::size_t size = sizeof(Component) * width;
  if (stride == 0) stride = size;
  // Subtracting and dividing, where adding and multiplying could overflow. For 12-byte elements 16
  // bytes apart, from offset 4 in 64 bytes, (64 - 4 - 12) / 16 is 3, so up to 4 elements fit and
  // the last ends at byte 64.
  Require(stride >= size && accessor.byteOffset <= bytes.size() && size <= bytes.size() - accessor.byteOffset &&
              accessor.count - 1 <= (bytes.size() - accessor.byteOffset - size) / stride,
          "an accessor reaches beyond its data");
  const bool isScaled = accessor.normalized && std::is_integral_v<Component>;
  // Normalized integers are fractions of their type's largest value: an unsigned byte of 51
  // becomes 51 / 255, or 0.2.
  const float unit = isScaled ? static_cast<float>(std::numeric_limits<Component>::max()) : 1;

  std::vector<float> numbers;
  numbers.reserve(accessor.count * width);
  for (std::size_t element = 0; element < accessor.count; ++element) {
    for (int i = 0; i < width; ++i) {
      Component component;
      // Copied byte by byte because the file's offsets need not suit the component's alignment.
      std::memcpy(&component, &bytes[accessor.byteOffset + element * stride + i * sizeof component], sizeof component);
      numbers.push_back(static_cast<float>(component) / unit);
      // Later casts and comparisons, such as those on mesh indices, count on NaN and infinity
      // being stopped here.
      Require(std::isfinite(numbers.back()), "a number is not finite");
    }
  }
  return numbers;
}

}  // namespace

File::File(std::string_view glb) {
  // The library's check of the binary chunk's length forgets the chunk's header, and may read that much too far.
  constexpr std::size_t kChunkHeaderSize = 8;
  std::vector<unsigned char> padded(glb.size() + kChunkHeaderSize);
  std::ranges::copy(glb, padded.begin());

  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(SkipImage, nullptr);
  // With no callbacks it cannot open other files that this one names.
  loader.SetFsCallbacks({});
  std::string error;
  std::string warning;
  // The length passed is that of the real data; the padding stays unannounced behind it.
  if (!loader.LoadBinaryFromMemory(&_document, &error, &warning, padded.data(), static_cast<unsigned>(glb.size()))) {
    // The library may gather several messages in one text; the first is enough.
    throw std::runtime_error(error.empty() ? "not a glTF file" : error.substr(0, error.find_first_of("\n;")));
  }
}

std::string_view File::ViewBytes(int bufferView) const {
  const tinygltf::BufferView& view = At(_document.bufferViews, bufferView);
  const std::vector<unsigned char>& data = At(_document.buffers, view.buffer).data;
  // The offset is compared first so that the subtraction cannot wrap.
  Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
          "a view reaches beyond its buffer");
  return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<float> File::Numbers(int index, int width) const {
  const tinygltf::Accessor& accessor = At(_document.accessors, index);
  Require(tinygltf::GetNumComponentsInType(accessor.type) == width, "an accessor is of the wrong type");
  Require(accessor.count > 0 && !accessor.sparse.isSparse, "an accessor is empty or sparse");
  const std::string_view bytes = ViewBytes(accessor.bufferView);
  // ViewBytes has just checked this index, so it is used without At.
  const std::size_t stride = _document.bufferViews[accessor.bufferView].byteStride;
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Unpack<std::int8_t>(bytes, stride, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Unpack<std::uint8_t>(bytes, stride, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Unpack<std::int16_t>(bytes, stride, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Unpack<std::uint16_t>(bytes, stride, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Unpack<std::uint32_t>(bytes, stride, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Unpack<float>(bytes, stride, accessor, width);
    default: throw std::runtime_error("an accessor is of an unknown type");
  }
}

std::string TextProperty(const tinygltf::Value& extras, const std::string& name) {
  return extras.Has(name) && extras.Get(name).IsString() ? extras.Get(name).Get<std::string>() : "";
}

std::map<std::string, float, std::less<>> NumberProperties(const tinygltf::Value& extras) {
  std::map<std::string, float, std::less<>> numbers;
  for (const std::string& name : extras.Keys()) {
    const tinygltf::Value& value = extras.Get(name);
    // Switches become 1 or 0, and texts, lists and objects are left out.
    if (value.IsNumber()) numbers[name] = static_cast<float>(value.GetNumberAsDouble());
    if (value.IsBool()) numbers[name] = value.Get<bool>() ? 1 : 0;
  }
  return numbers;
}

std::string WithoutBlenderSuffix(const std::string& name) {
  constexpr std::size_t kDigits = 3;
  const std::size_t last = name.find_last_not_of("0123456789");
  // At least three digits must follow the dot: "Lamp.001" becomes "Lamp", while "Lamp.01" and
  // "Lamp001" stay as they are.
  const bool hasSuffix = last != std::string::npos && name[last] == '.' && name.size() - last > kDigits;
  return hasSuffix ? name.substr(0, last) : name;
}

Vec4 ToSrgb(const Vec4& linear) {
  const auto encode = [](float value) {
    // The sRGB curve is straight near black and a power above that: 0.5 becomes about 0.735.
    // Negative input takes the straight branch, so pow never gets a negative base.
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
  };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

}  // namespace plumopal::gltf
