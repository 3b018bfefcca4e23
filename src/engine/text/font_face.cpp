/*
 * Opens a font file with FreeType and answers from it which characters it has, how far a glyph's
 * ink reaches and what its outline is. The last two load the glyph into the face's single slot and
 * read it there before another load can replace it. For an outline, FreeType walks the contours
 * and calls the `On...` functions, which pass the moves, lines and curves to a `Flattener` that
 * collects straight edges in ems.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/resources/resources.h"

namespace plumopal {
namespace {

/// FreeType and the shaper count in sixty-fourths of a pixel.
constexpr int kSubpixels = 64;
/// How far a flattened curve may stray from the true one, in ems.
constexpr float kCurveTolerance = 0.0007f;
constexpr float kMaxCurveSteps = 32;

/// Turns the pen strokes of an outline into straight edges.
struct Flattener {
  float emsPerUnit = 0;
  Vec2 pen;
  std::vector<OutlineEdge> edges;

  Vec2 ToEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

  void LineTo(Vec2 point) {
    edges.push_back({pen, point});
    pen = point;
  }

  void CubicTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = pen;
    const float bend = std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
    // With n steps a cubic strays from its chords by at most 0.75 * bend / (n * n). A bend of 0.1
    // em gives the square root of 107, rounded up to 11 steps; a curve with no bend gives 0 and
    // becomes the single edge added after the loop.
    const float steps = std::min(std::ceil(std::sqrt(0.75f * bend / kCurveTolerance)), kMaxCurveSteps);
    for (int step = 1; step < steps; ++step) {
      const float t = step / steps;
      const float u = 1 - t;
      LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
    }
    // The exact end, not one computed at t = 1, so that rounding leaves no gap in the contour.
    LineTo(end);
  }
};

int OnMove(const FT_Vector* to, void* user) {
  auto& flattener = *static_cast<Flattener*>(user);
  flattener.pen = flattener.ToEms(to);
  return 0;
}

int OnLine(const FT_Vector* to, void* user) {
  auto& flattener = *static_cast<Flattener*>(user);
  flattener.LineTo(flattener.ToEms(to));
  return 0;
}

int OnConic(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& flattener = *static_cast<Flattener*>(user);
  // A quadratic curve equals the cubic whose control points lie two thirds of the way from each
  // end to the quadratic's own.
  const Vec2 pull = 2.0f * flattener.ToEms(control);
  const Vec2 end = flattener.ToEms(to);
  flattener.CubicTo((flattener.pen + pull) / 3.0f, (end + pull) / 3.0f, end);
  return 0;
}

int OnCubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
  auto& flattener = *static_cast<Flattener*>(user);
  flattener.CubicTo(flattener.ToEms(first), flattener.ToEms(second), flattener.ToEms(to));
  return 0;
}

}  // namespace

void FontFace::Closer::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void FontFace::Closer::operator()(FT_Face face) const { FT_Done_Face(face); }

std::shared_ptr<FontFace> FontFace::Import(const std::string& path) {
  std::optional<std::string> bytes = Resources::ReadFile(path, {".ttf", ".otf"});
  return bytes ? std::make_shared<FontFace>(std::move(*bytes)) : nullptr;
}

FontFace::FontFace(std::string bytes) : _bytes(std::move(bytes)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  // Owned at once, so that the throws below still release it.
  _library.reset(library);

  FT_Face face = nullptr;
  const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
  if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(_bytes.size()), 0, &face) != 0) {
    throw std::runtime_error("not a font file");
  }
  _face.reset(face);

  // One pixel for each design unit: the shaper's results are then exact, and serve every size.
  if (!FT_IS_SCALABLE(face) || !face->charmap || FT_Set_Pixel_Sizes(face, 0, face->units_per_EM) != 0) {
    throw std::runtime_error("not a scalable Unicode font");
  }
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(_face.get(), character) != 0; }

FontFace::Ink FontFace::InkOf(uint32_t glyph) const {
  // The zero entry is made first and stays when the glyph can't be loaded, so this method loads a
  // glyph only once.
  const auto [entry, isNew] = _ink.try_emplace(glyph);
  if (isNew && LoadOutline(glyph)) {
    FT_BBox box;
    FT_Outline_Get_CBox(&_face->glyph->outline, &box);
    const float unitsPerEm = _face->units_per_EM;
    entry->second = {.bottom = box.yMin / unitsPerEm, .top = box.yMax / unitsPerEm};
  }
  return entry->second;
}

std::vector<OutlineEdge> FontFace::Outline(uint32_t glyph) const {
  static constexpr FT_Outline_Funcs kCallbacks = {OnMove, OnLine, OnConic, OnCubic};
  Flattener flattener{.emsPerUnit = 1.0f / _face->units_per_EM};
  if (!LoadOutline(glyph) || FT_Outline_Decompose(&_face->glyph->outline, &kCallbacks, &flattener) != 0) return {};
  return std::move(flattener.edges);
}

float FontFace::ToEms(int shapedLength) const {
  // At 1000 units per em, one em is 64000, so a shaped length of 32000 is 0.5 em.
  return static_cast<float>(shapedLength) / (kSubpixels * _face->units_per_EM);
}

bool FontFace::LoadOutline(uint32_t glyph) const {
  // Unscaled, the points come in design units, not in sixty-fourths of a pixel. A glyph that is
  // not an outline, such as a bitmap, counts as a failure.
  return FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_SCALE) == 0 && _face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

}  // namespace plumopal
