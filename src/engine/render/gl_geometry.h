#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/gl.h"

namespace plumopal::gl {

/// Vertex data on the GPU.
class Buffer {
 public:
  /// Replaces the content.
  template <class List>
  void Upload(const List& list) {
    UploadBytes(std::as_bytes(std::span(list)));
  }

 private:
  friend class Geometry;

  void UploadBytes(std::span<const std::byte> bytes);

  Handle _handle{Handle::Kind::Buffer};
};

/// Where in a buffer the shader's input `layout(location = ...)` is found.
struct Attribute {
  enum class Type {
    Float,
    UnitByte,  ///< 0..255 reads as 0..1.
    Byte,      ///< 0..255 reads as the float of that value.
  };

  int location = 0;
  int components = 0;
  Type type = Type::Float;
  /// In bytes; a stride of 0 means that the buffer holds nothing else.
  std::size_t stride = 0;
  std::size_t offset = 0;
};

/// Indexed triangles whose vertices come from buffers.
class Geometry {
 public:
  void SetAttribute(Buffer& buffer, const Attribute& attribute);
  void SetIndices(std::span<const std::uint32_t> indices);
  /// Draws `count` indices with the program in use.
  void Draw(std::size_t first, std::size_t count);

 private:
  Handle _array{Handle::Kind::VertexArray};
  Handle _indices{Handle::Kind::Buffer};
};

}  // namespace plumopal::gl
