/*
 * Gathers interface quads into batches, so that many quads share a draw call. Open finds or adds
 * the batch for a style, and the caller appends vertices to the list that it returns, four to a
 * quad. Flush uploads the vertices of all batches together, draws each batch from its own range of
 * the indices and empties the list.
 */
#include "engine/ui/batches.h"

#include <algorithm>
#include <cstddef>
#include <ranges>

#include "engine/render/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace plumopal {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

gl::Program* UseProgram(const Batches::Style& style) {
  // A material takes over entirely: the look and the texture of the style are not applied here.
  if (style.material) return style.material->Use({});
  std::string defines = style.isText ? "GLYPHS" : style.texture ? "PICTURE" : "";
  if (style.look != Look::Normal) defines += style.look == Look::Grey ? " GREY" : " GOLD";
  const auto shader = Shader::Named("interface");
  gl::Program* program = shader ? shader->Use(defines) : nullptr;
  if (program && style.texture) style.texture->Bind(0);
  return program;
}

}  // namespace

std::vector<Batches::Vertex>& Batches::Open(const Style& style, const Rect& area) {
  const auto overlaps = [&area](const Rect& other) { return !area.Intersection(other).IsEmpty(); };
  // It may join an earlier batch as long as it passes behind nothing that it touches.
  for (Batch& batch : _batches | std::views::reverse) {
    // The style is tested before the overlap, because quads within a batch keep the order in which
    // they were added. For text, a picture and text again, the last joins the first unless it
    // touches the picture.
    if (batch.style == style) {
      batch.areas.push_back(area);
      return batch.vertices;
    }
    if (std::ranges::any_of(batch.areas, overlaps)) break;
  }
  _batches.push_back({style, {area}});
  return _batches.back().vertices;
}

void Batches::ScaleUv(const Texture* texture, Vec2 factor) {
  for (Batch& batch : _batches) {
    if (batch.style.texture != texture) continue;
    for (Vertex& vertex : batch.vertices) vertex.uv *= factor;
  }
}

void Batches::Flush(const Mat4& viewProjection, gl::Depth depth) {
  if (_batches.empty()) return;
  Upload();
  gl::Apply({.blend = gl::Blend::Alpha, .depth = depth});
  std::size_t first = 0;
  for (const Batch& batch : _batches) {
    // Each quad takes 4 vertices and 6 indices, so 8 vertices make 12 indices.
    const std::size_t count = batch.vertices.size() / 4 * kQuadIndices.size();
    if (gl::Program* program = UseProgram(batch.style)) {
      program->Set("viewProjection", viewProjection);
      gl::Scissor(batch.style.clip);
      _geometry.Draw(first, count);
    }
    // Moves on even when no program was found, or the later batches would draw the wrong quads.
    first += count;
  }
  gl::Scissor(std::nullopt);
  _batches.clear();
}

void Batches::Upload() {
  std::vector<Vertex> vertices;
  for (const Batch& batch : _batches) vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  _buffer.Upload(vertices);
  if (vertices.size() / 4 <= _indexedQuads) return;

  // Makes indices for twice the quads needed, so that small growth does not rebuild them: 40
  // vertices are 10 quads and give indices for 20. They depend only on the quad's number, so they
  // stay right for later uploads.
  _indexedQuads = vertices.size() / 2;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad) {
    // Quad 1 gets 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  _geometry.SetIndices(indices);
  using Type = gl::Attribute::Type;
  _geometry.SetAttribute(_buffer, {0, 3, Type::Float, sizeof(Vertex), offsetof(Vertex, position)});
  _geometry.SetAttribute(_buffer, {1, 2, Type::Float, sizeof(Vertex), offsetof(Vertex, uv)});
  _geometry.SetAttribute(_buffer, {2, 2, Type::Float, sizeof(Vertex), offsetof(Vertex, edgeAndSharpness)});
  _geometry.SetAttribute(_buffer, {3, 4, Type::UnitByte, sizeof(Vertex), offsetof(Vertex, color)});
}

}  // namespace plumopal
