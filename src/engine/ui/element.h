#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/placement.h"

namespace plumopal {

class Graphic;
class LayoutGroup;

/// The rectangle that makes an object part of the interface. Children are drawn over their parent and later siblings
/// over earlier ones. Disabling an element hides it and all below it.
///
/// The object's transform stays the game's to use: scale and rotation apply about the pivot, and setting the position
/// changes the offset. Below an overlay canvas, world space is the screen's pixels.
///
/// Curves can drive "offset.x", "offset.y", "size.x", "size.y" and "alpha".
class Element : public Component {
 public:
  using Setup = Placement;

  explicit Element(const Placement& placement = Stretch()) : _placement(placement) {}

  /// The object's element. An object without one is given one that fills its area.
  static Element& Of(Object& object);

  void SetPlacement(const Placement& placement);
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 Size() const { return _rect.Size(); }
  void SetSize(Vec2 size);
  /// Whether it was placed at a point and given no size.
  bool IsSizeless() const { return _placement.anchors.Size() == Vec2(0) && _placement.size == Vec2(0); }
  Vec2 Pivot() const { return _placement.pivot; }
  /// In the object's own space, whose origin is the pivot.
  const Rect& LocalRect() const { return _rect; }
  /// Where a ray in world space meets the element's plane, in the object's own space.
  std::optional<Vec2> LocalPointOn(const Ray& ray) const;

  /// Brings the rows, columns, grids and fitted texts in this element up to date without waiting for the frame's end.
  void LayOut();

  // These hold for the element and all below it.

  float Alpha() const { return _alpha; }
  /// At 0 nothing is drawn and nothing takes the pointer.
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool IsPassThrough() const { return _isPassThrough; }
  /// Lets the pointer through to whatever is behind.
  void SetPassThrough(bool isPassThrough) { _isPassThrough = isPassThrough; }
  bool Clips() const { return _clips; }
  /// Cuts off what reaches outside the rectangle, for the eye and for the pointer.
  void SetClips(bool clips) { _clips = clips; }
  bool IsGreyed() const { return _isGreyed; }
  void SetGreyed(bool isGreyed) { _isGreyed = isGreyed; }
  bool IsOpaque() const { return _isOpaque; }
  /// Says that what is below it paints every pixel of its box without letting anything through, so that, while it
  /// fills the screen, the world behind it need not be drawn.
  void SetOpaque(bool isOpaque) { _isOpaque = isOpaque; }
  Vec2 Squash() const { return _squash; }
  /// A scale about the centre that only the eye sees: layout, curves and the pointer know nothing of it.
  void SetSquash(Vec2 squash) { _squash = squash; }

  /// Active, enabled and not wholly transparent, whatever its parents are.
  bool IsShown() const { return IsRunning() && _alpha > 0; }
  /// The enabled image or text on its object, or null.
  const Graphic* ShownGraphic() const;
  /// A canvas is laid out, drawn and hit by itself, even below another.
  virtual bool IsCanvas() const { return false; }

  std::optional<Property> FindProperty(std::string_view name) override;

 protected:
  void OnAttach() override;

 private:
  friend class Graphic;
  friend class LayoutGroup;

  /// Sizes whatever fits its content, from the leaves up.
  static void Measure(Object& object);
  static void ArrangeChildren(Object& parent, const Rect& area);
  void Arrange(const Rect& area);
  void ArrangeInCell(const Rect& cell);

  Rect ParentArea() const;
  /// The object's local position in that area at an offset of zero.
  Vec2 HomeIn(const Rect& area) const;
  Vec2 SizeIn(const Rect& area) const;
  /// Takes account of what the game has done to the object's parent and position since it was last placed.
  void CatchUp();
  void Place();

  Placement _placement;
  Rect _area;
  Rect _rect;
  Vec2 _placedAt;
  const Object* _placedIn = nullptr;
  bool _hasNewParent = false;

  float _alpha = 1;
  Vec2 _squash{1};
  bool _isPassThrough = false;
  bool _clips = false;
  bool _isGreyed = false;
  bool _isOpaque = false;
  Ref<Graphic> _graphic;
  Ref<LayoutGroup> _layout;
};

}  // namespace plumopal
