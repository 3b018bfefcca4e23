/*
 * Builds placements out of fractions of the area, the more special ones by adjusting what `At` and
 * `Stretch` return.
 */
#include "engine/ui/placement.h"

namespace plumopal {

Vec2 FractionOf(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  // Relies on `Anchor` being listed in rows of three from the top left: `Right` is 5, which gives
  // (2, 1) * 0.5 = (1, 0.5).
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Placement Placement::PivotAt(Anchor point) const {
  Placement placement = *this;
  placement.pivot = FractionOf(point);
  return placement;
}

Placement At(Anchor anchor, Vec2 offset, Vec2 size) {
  const Vec2 point = FractionOf(anchor);
  return {.anchors = {point, point}, .align = point, .offset = offset, .size = size};
}

Placement Sized(Vec2 size) { return At(Anchor::Center, {}, size); }

Placement Stretch(const Margins& margins) {
  // Margins of 10 on the left and 30 on the right give an offset of -10 and a size of -40.
  return {.anchors = {Vec2(0), Vec2(1)}, .offset = margins.Inside({}).Center(), .size = -margins.Total()};
}

Placement Stretch(float margin) { return Stretch(Margins::All(margin)); }

Placement Along(Anchor edge, float thickness, const Margins& margins) {
  const Vec2 point = FractionOf(edge);
  const int across = edge == Anchor::Left || edge == Anchor::Right ? 0 : 1;
  const Rect inset = margins.Inside({});
  Placement placement = Stretch(margins);
  placement.anchors.min[across] = placement.anchors.max[across] = placement.align[across] = point[across];
  // For `Top` the fraction is 1, which picks minus the top margin; the bottom margin then has no
  // effect.
  placement.offset[across] = glm::mix(inset.min[across], inset.max[across], point[across]);
  placement.size[across] = thickness;
  return placement;
}

}  // namespace plumopal
