#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/distance_field.h"
#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace plumopal {
namespace {

constexpr float kTexelsPerEm = DistanceField::kTexelsPerEm;
/// Shelves come in steps of this height, so that glyphs of about the same height share one.
constexpr int kShelfStep = 8;
/// The share of the picture in use at which a frame starts afresh; the rest is room for that frame's new glyphs.
constexpr float kNearlyFull = 0.8f;
/// Ems kept around a grown glyph for its soft edge: half a pixel of the smallest readable text.
constexpr float kSoftEdge = 0.06f;

}  // namespace

GlyphAtlas::GlyphAtlas(int side) : _side(side), _height(side / 4) {}

void GlyphAtlas::StartFrame() {
  if (!_overflowed && UsedHeight() <= kNearlyFull * _side) return;
  _entries.clear();
  _shelves.clear();
  _overflowed = false;
  ++_generation;
}

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, float outline) {
  if (layout.size <= 0) return {};
  const float unitsPerTexel = layout.size / kTexelsPerEm;
  std::vector<GlyphQuad> quads;
  quads.reserve(layout.glyphs.size());
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Entry* entry = FindOrAdd(*glyph.face, glyph.index);
    if (!entry) continue;
    const float growth = glyph.weight + std::clamp(outline / layout.size, 0.0f, kMaxOutline);
    // The margin that this growth leaves unused costs fill rate, and the outermost texel keeps neighbours out.
    const float trim = std::max(DistanceField::kMargin - (growth + kSoftEdge) * kTexelsPerEm, 1.0f);
    const Vec2 low(trim);
    const Vec2 high = Vec2(entry->size) - trim;
    const Vec2 corner = glyph.origin + Vec2(entry->offset) * unitsPerTexel;
    quads.push_back({
        .box = {corner + low * unitsPerTexel, corner + high * unitsPerTexel},
        .uv = {Vec2(entry->position) + low, Vec2(entry->position) + high},  // in texels until all are placed
        .edge = DistanceField::ValueAt(growth * kTexelsPerEm),
        .sharpness = DistanceField::kRange * unitsPerTexel,
    });
  }
  // The atlas may have grown while the glyphs were placed.
  const Vec2 side(_side, _height);
  for (GlyphQuad& quad : quads) quad.uv = {quad.uv.min / side, quad.uv.max / side};
  return quads;
}

std::vector<GlyphAtlas::Patch> GlyphAtlas::TakePatches() { return std::exchange(_patches, {}); }

Vec2 GlyphAtlas::TakeGrowth() { return std::exchange(_growth, Vec2(1)); }

const GlyphAtlas::Entry* GlyphAtlas::FindOrAdd(const FontFace& face, uint32_t glyph) {
  const std::pair key(&face, glyph);
  if (const auto known = _entries.find(key); known != _entries.end()) return &known->second;

  DistanceField field = MakeDistanceField(face.Outline(glyph));
  if (field.values.empty()) return nullptr;
  const std::optional<glm::ivec2> position = Allocate(field.size);
  if (!position) {
    _overflowed = true;
    return nullptr;
  }
  _patches.push_back({*position, field.size, std::move(field.values)});
  return &_entries.emplace(key, Entry{*position, field.size, field.offset, face.shared_from_this()}).first->second;
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
    return candidate.height == height && candidate.usedWidth + size.x <= _side;
  });
  if (shelf == _shelves.end()) {
    if (size.x > _side || UsedHeight() + height > _side) return std::nullopt;
    while (UsedHeight() + height > _height) {
      _height *= 2;
      _growth.y *= 0.5f;
    }
    shelf = _shelves.insert(shelf, {.bottom = UsedHeight(), .height = height});
  }
  glm::ivec2 position(shelf->usedWidth, shelf->bottom);
  shelf->usedWidth += size.x;
  return position;
}

int GlyphAtlas::UsedHeight() const { return _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height; }

}  // namespace plumopal
