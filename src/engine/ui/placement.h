#pragma once

#include "engine/base/geometry.h"

namespace plumopal {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

enum class Axis { Horizontal, Vertical };

/// Where the anchor lies in a rectangle: (0, 0) at the bottom left, (1, 1) at the top right.
Vec2 FractionOf(Anchor anchor);

/// Distances inwards from the four edges of a rectangle.
struct Margins {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static Margins All(float margin) { return {margin, margin, margin, margin}; }

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Where an element sits in its area: its parent's rectangle, or its cell in a row, column or grid.
/// Lengths are canvas units, which are pixels on a 1280x720 screen, and y is up. Make one with the functions below.
struct Placement {
  /// The part of the area that the element is tied to, as fractions of the area: a point, an edge or all of it.
  Rect anchors{Vec2(0.5f), Vec2(0.5f)};
  /// The point of the element that is laid on the same point of the anchors; it stays still when the size changes.
  Vec2 align{0.5f};
  /// The point of the element where its object's position is, and about which it scales and turns.
  Vec2 pivot{0.5f};
  Vec2 offset;
  /// Added to the size of the anchors.
  Vec2 size;

  Placement PivotAt(Anchor point) const;
};

/// Lays a point of the element on the same point of its area: `At(Anchor::TopRight, {-20, -20}, {96, 96})` leaves 20
/// units to the top and right edges. Without a size, an image takes that of its sprite.
Placement At(Anchor anchor, Vec2 offset = {}, Vec2 size = {});
/// In the middle of its area. The usual placement of a child of a row or a column.
Placement Sized(Vec2 size);
/// Fills its area but for the margins.
Placement Stretch(const Margins& margins = {});
Placement Stretch(float margin);
/// A strip along the whole `Top`, `Bottom`, `Left` or `Right` edge of its area.
Placement Along(Anchor edge, float thickness, const Margins& margins = {});

}  // namespace plumopal
