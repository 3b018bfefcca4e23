#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plumopal {
namespace {

using Edges = std::vector<OutlineEdge>;

/// An edge is kept or dropped as a whole, so it is first cut into pieces of at most this many texels.
constexpr float kPieceLength = 2;
/// How far to either side of an edge we look for ink, in texels.
constexpr float kProbe = 0.05f;
/// Only a damaged font has a glyph that reaches further from its origin, in ems.
constexpr float kMaxReach = 4;

/// Where an edge crosses a horizontal line, and whether upwards (1) or downwards (-1).
struct Crossing {
  float x;
  int direction;
};

std::vector<Crossing> CrossingsAt(const Edges& edges, float y) {
  std::vector<Crossing> crossings;
  for (const auto& [from, to] : edges) {
    if ((from.y <= y) == (to.y <= y)) continue;
    crossings.push_back({from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x), to.y > from.y ? 1 : -1});
  }
  return crossings;
}

bool IsInk(const std::vector<Crossing>& crossings, float x) {
  int winding = 0;
  for (const Crossing& crossing : crossings) winding += crossing.x < x ? crossing.direction : 0;
  return winding != 0;
}

/// The edges without the pieces that lie buried in another contour, which would show as seams.
Edges Silhouette(const Edges& edges) {
  const auto isInk = [&](Vec2 point) { return IsInk(CrossingsAt(edges, point.y), point.x); };
  Edges silhouette;
  for (const auto& [from, to] : edges) {
    const float length = glm::distance(from, to);
    if (length == 0) continue;
    const int pieces = static_cast<int>(std::ceil(length / kPieceLength));
    const Vec2 step = (to - from) / static_cast<float>(pieces);
    const Vec2 aside = Vec2(from.y - to.y, to.x - from.x) * (kProbe / length);
    for (int piece = 0; piece < pieces; ++piece) {
      const Vec2 start = from + step * static_cast<float>(piece);
      const Vec2 middle = start + step * 0.5f;
      if (!isInk(middle + aside) || !isInk(middle - aside)) silhouette.push_back({start, start + step});
    }
  }
  return silhouette;
}

/// From each texel's centre to the nearest edge, as far as the margin.
std::vector<float> SquaredDistances(const Edges& edges, glm::ivec2 size) {
  constexpr int kMargin = DistanceField::kMargin;
  std::vector<float> squared(static_cast<std::size_t>(size.x) * size.y, kMargin * kMargin);
  for (const auto& [from, to] : edges) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to)) - kMargin, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to)) + kMargin + 1, size);
    const Vec2 along = to - from;
    const Vec2 projector = along / glm::dot(along, along);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        const Vec2 point = Vec2(x, y) + 0.5f - from;
        const Vec2 gap = point - along * std::clamp(glm::dot(point, projector), 0.0f, 1.0f);
        float& nearest = squared[y * size.x + x];
        nearest = std::min(nearest, glm::dot(gap, gap));
      }
    }
  }
  return squared;
}

/// An empty field just large enough for the outline and its margin.
std::optional<DistanceField> FieldAround(std::span<const OutlineEdge> outline) {
  if (outline.empty()) return std::nullopt;
  Vec2 low = outline.front().from;
  Vec2 high = low;
  for (const OutlineEdge& edge : outline) {
    if (glm::length(edge.to) > kMaxReach) return std::nullopt;
    low = glm::min(low, edge.to);
    high = glm::max(high, edge.to);
  }
  constexpr float kScale = DistanceField::kTexelsPerEm;
  const glm::ivec2 offset = glm::ivec2(glm::floor(low * kScale)) - DistanceField::kMargin;
  return DistanceField{.size = glm::ivec2(glm::ceil(high * kScale)) + DistanceField::kMargin - offset,
                       .offset = offset};
}

}  // namespace

DistanceField MakeDistanceField(std::span<const OutlineEdge> outline) {
  std::optional<DistanceField> field = FieldAround(outline);
  if (!field) return {};

  const auto toTexels = [&](Vec2 ems) { return ems * float{DistanceField::kTexelsPerEm} - Vec2(field->offset); };
  Edges edges;
  for (const auto& [from, to] : outline) edges.push_back({toTexels(from), toTexels(to)});

  const std::vector<float> squared = SquaredDistances(Silhouette(edges), field->size);
  field->values.reserve(squared.size());
  for (int y = 0; y < field->size.y; ++y) {
    const std::vector<Crossing> crossings = CrossingsAt(edges, y + 0.5f);
    for (int x = 0; x < field->size.x; ++x) {
      const float distance = std::sqrt(squared[y * field->size.x + x]);
      const float value = DistanceField::ValueAt(IsInk(crossings, x + 0.5f) ? -distance : distance);
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, as the distances stop at the margin.
      field->values.push_back(static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f));
    }
  }
  return std::move(*field);
}

}  // namespace plumopal
