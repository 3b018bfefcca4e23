#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <tiny_gltf.h>

#include "engine/base/math.h"

/// The importer's insides. Whatever finds the file damaged throws `std::runtime_error`.
namespace plumopal::gltf {

inline void Require(bool condition, const char* damage) {
  if (!condition) throw std::runtime_error(damage);
}

/// The element that an index from the file names.
template <class List>
auto& At(List& list, int index) {
  Require(index >= 0 && index < std::ssize(list), "it refers to something that it does not hold");
  return list[index];
}

/// A parsed .glb, with checked access to its binary data.
class File {
 public:
  explicit File(std::string_view glb);

  const tinygltf::Model& Document() const { return _document; }
  std::string_view ViewBytes(int bufferView) const;

  /// An accessor's numbers, one after another; it must have `width` to an element.
  std::vector<float> Numbers(int accessor, int width) const;
  /// As many numbers to an element as `Element` holds floats.
  template <class Element>
  std::vector<Element> Read(int accessor) const {
    constexpr int kWidth = sizeof(Element) / sizeof(float);
    const std::vector<float> numbers = Numbers(accessor, kWidth);
    std::vector<Element> elements(numbers.size() / kWidth);
    std::ranges::copy(std::as_bytes(std::span(numbers)), std::as_writable_bytes(std::span(elements)).begin());
    return elements;
  }

 private:
  tinygltf::Model _document;
};

/// A custom property that is a text; empty when there is none.
std::string TextProperty(const tinygltf::Value& extras, const std::string& name);
/// The custom properties that are numbers or switches.
std::map<std::string, float, std::less<>> NumberProperties(const tinygltf::Value& extras);
std::string WithoutBlenderSuffix(const std::string& name);

/// glTF's colours are linear and the engine's are sRGB. Alpha stays as it is.
Vec4 ToSrgb(const Vec4& linear);

// From glTF's right-handed space to the engine's.
inline Vec3 Mirrored(const Vec3& vector) { return {-vector.x, vector.y, vector.z}; }
inline Vec4 MirroredRotation(const Vec4& xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

}  // namespace plumopal::gltf
