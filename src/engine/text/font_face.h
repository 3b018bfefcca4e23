#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace plumopal {

/// A straight piece of a glyph's contour, in ems from its origin.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// One font file. Main thread only.
class FontFace : public std::enable_shared_from_this<FontFace> {
 public:
  /// How far a glyph's ink reaches, in ems from the baseline, y up. Both are zero for a blank.
  struct Ink {
    float bottom = 0;
    float top = 0;
  };

  static constexpr std::string_view kKind = "font face";
  static std::shared_ptr<FontFace> Import(const std::string& path);

  /// Throws std::runtime_error when the bytes are no scalable font.
  explicit FontFace(std::string bytes);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool Has(char32_t character) const;
  Ink InkOf(uint32_t glyph) const;
  /// The closed contours with their curves flattened; none for a blank or unreadable glyph.
  std::vector<OutlineEdge> Outline(uint32_t glyph) const;

  /// For the shaper, whose lengths `ToEms` converts.
  FT_FaceRec_* Handle() const { return _face.get(); }
  float ToEms(int shapedLength) const;

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  bool LoadOutline(uint32_t glyph) const;

  std::string _bytes;  // FreeType reads from them for as long as the face is open.
  std::unique_ptr<FT_LibraryRec_, Closer> _library;
  std::unique_ptr<FT_FaceRec_, Closer> _face;
  mutable std::unordered_map<uint32_t, Ink> _ink;
};

}  // namespace plumopal
