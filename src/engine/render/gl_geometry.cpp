/*
 * Uploads vertices and indices and draws them as triangles. The vertex array remembers the index
 * buffer and where each attribute lies, so `Draw` binds nothing else. A buffer can be uploaded
 * again without another `SetAttribute`, since its GL name stays.
 */
#include "engine/render/gl_geometry.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace plumopal::gl {
namespace {

// In software a large mesh goes in pieces, so that one is filled while the next is transformed.
constexpr std::size_t kSoftwareBatch = std::size_t{4500} * 3;

// NOLINTNEXTLINE(performance-no-int-to-ptr): a bound buffer's offsets go to GL as pointers.
const void* AsPointer(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
  // Asked before `Name` makes the buffer: the first upload counts as static, and a repeated one
  // shows that the content changes.
  const GLenum usage = _handle.Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, _handle.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void Geometry::SetAttribute(Buffer& buffer, const Attribute& attribute) {
  glBindVertexArray(_array.Name());
  // `glVertexAttribPointer` records whichever buffer is bound here at the time.
  glBindBuffer(GL_ARRAY_BUFFER, buffer._handle.Name());
  glEnableVertexAttribArray(attribute.location);
  glVertexAttribPointer(
      attribute.location, attribute.components, attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
      attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(attribute.stride), AsPointer(attribute.offset));
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
  const GLenum usage = _indices.Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // The index buffer's binding belongs to the bound vertex array, so the array has to be bound
  // first.
  glBindVertexArray(_array.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(std::size_t first, std::size_t count) {
  glBindVertexArray(_array.Name());
  Statistics& statistics = FrameStatistics();
  statistics.triangles += static_cast<int>(count / 3);
  while (count > 0) {
    // In software 30000 indices go as 13500, 13500 and 3000. The batch is a multiple of three, so
    // no triangle is split.
    const std::size_t batch = IsSoftware() ? std::min(count, kSoftwareBatch) : count;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch), GL_UNSIGNED_INT,
                   AsPointer(first * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    first += batch;
    count -= batch;
    if (count > 0) StartFilling();
  }
}

}  // namespace plumopal::gl
