#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/gl_geometry.h"
#include "engine/ui/look.h"

namespace plumopal {

class Material;
class Texture;

/// Gathers quads into as few draw calls as their overlapping allows. While drawing only.
class Batches {
 public:
  /// What quads must share to be drawn together.
  struct Style {
    const Texture* texture = nullptr;  ///< Null for plain colour.
    const Material* material = nullptr;
    Look look = Look::Normal;
    bool isText = false;
    Rect clip;  ///< In pixels.

    bool operator==(const Style&) const = default;
  };

  struct Vertex {
    Vec3 position;  ///< In world space.
    Vec2 uv;
    Vec2 edgeAndSharpness;              ///< Of a glyph.
    std::array<std::uint8_t, 4> color;  ///< Premultiplied.
  };

  /// The list to add quads to, four vertices each, which cover no more of the screen than `area`.
  std::vector<Vertex>& Open(const Style& style, const Rect& area);
  /// Multiplies the texture coordinates of what was gathered with that texture, for one that has grown.
  void ScaleUv(const Texture* texture, Vec2 factor);
  /// Draws all that was gathered and starts afresh.
  void Flush(const Mat4& viewProjection, gl::Depth depth);

 private:
  struct Batch {
    Style style;
    std::vector<Rect> areas;
    std::vector<Vertex> vertices;
  };

  void Upload();

  std::vector<Batch> _batches;
  gl::Buffer _buffer;
  gl::Geometry _geometry;
  std::size_t _indexedQuads = 0;
};

}  // namespace plumopal
