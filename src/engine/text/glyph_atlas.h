#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace plumopal {

class FontFace;
struct TextLayout;

/// A rectangle to draw with the atlas as its texture, filtered linearly and without mipmaps:
///
///     alpha = clamp((texel - edge) * sharpness * pixelsPerUnit + 0.5, 0, 1)
///
/// where pixelsPerUnit is the number of screen pixels that one of the layout's units covers. The same quad is crisp
/// at every scale.
struct GlyphQuad {
  Rect box;  ///< In the layout's units.
  Rect uv;   ///< Its minimum belongs to the box's minimum; v = 0 is the first row of the pixels.
  float edge = 0;
  float sharpness = 0;
};

/// The glyphs in use, as signed distance fields in one picture.
class GlyphAtlas {
 public:
  /// The widest outline in ems; a wider one is drawn this wide.
  static constexpr float kMaxOutline = 0.2f;

  /// A glyph's texels, from the bottom row up, and where they go.
  struct Patch {
    glm::ivec2 corner;  ///< The bottom left one, in texels.
    glm::ivec2 size;
    std::vector<uint8_t> values;
  };

  /// The picture is `side` texels wide. It starts a quarter as high, which holds the glyphs of most screens, and grows
  /// to a square as glyphs need the room, keeping those that it has.
  explicit GlyphAtlas(int side = 2048);

  /// Empties an atlas that is nearly full. Call it before a frame's first `Quads`, so that they all stay valid.
  void StartFrame();
  /// Changes when the atlas is emptied: quads from an earlier generation must be asked for again.
  int Generation() const { return _generation; }

  /// The text's glyphs, grown all round by `outline` layout units. For an outlined text draw all the grown quads in
  /// the outline's colour and then all the plain ones. A glyph that finds no room is left out until the next frame.
  std::vector<GlyphQuad> Quads(const TextLayout& layout, float outline = 0);

  int Side() const { return _side; }
  /// In texels: the picture's height as it is now.
  int Height() const { return _height; }
  /// How the texture coordinates given out before have to be scaled, since the last call, for the atlas has grown.
  Vec2 TakeGrowth();
  /// The glyphs added since the last call, one byte a texel, to upload. The atlas keeps no copy: only texels inside
  /// them are ever sampled.
  std::vector<Patch> TakePatches();

 private:
  /// In texels.
  struct Entry {
    glm::ivec2 position;
    glm::ivec2 size;
    glm::ivec2 offset;  ///< Of the bottom left corner from the glyph's origin.
    /// Held, so that no face loaded later can have the address under which this entry is filed.
    std::shared_ptr<const FontFace> face;
  };
  struct Shelf {
    int bottom = 0;
    int height = 0;
    int usedWidth = 0;
  };

  const Entry* FindOrAdd(const FontFace& face, uint32_t glyph);
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);
  int UsedHeight() const;

  int _side;
  int _height;
  Vec2 _growth{1};
  std::map<std::pair<const FontFace*, uint32_t>, Entry> _entries;
  std::vector<Shelf> _shelves;
  std::vector<Patch> _patches;
  int _generation = 0;
  bool _overflowed = false;
};

}  // namespace plumopal
