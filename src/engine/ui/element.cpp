/*
 * Turns placements into rectangles and local positions, and absorbs moves that other code makes on
 * the objects. A layout runs in two passes: Measure climbs from the leaves so that fitted content
 * has its size, then Arrange descends, handing each child its parent's rectangle. What was last
 * placed, and under which parent, is remembered, and CatchUp compares that with the object. It has
 * to run before a placement or area changes, or Place would overwrite an outside move.
 */
#include "engine/ui/element.h"

#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace plumopal {
namespace {

Property AxisProperty(Element& element, Vec2 (Element::*get)() const, void (Element::*set)(Vec2), int axis) {
  return {[&element, get, axis] { return (element.*get)()[axis]; },
          [&element, get, set, axis](float number) {
            Vec2 value = (element.*get)();
            value[axis] = number;
            (element.*set)(value);
          }};
}

}  // namespace

Element& Element::Of(Object& object) {
  Element* element = object.Get<Element>();
  return element ? *element : object.Add<Element>();
}

void Element::OnAttach() {
  _placedIn = Owner().Parent();
  _area = ParentArea();
  Place();
}

void Element::SetPlacement(const Placement& placement) {
  CatchUp();
  _placement = placement;
  Arrange(_area);
}

// An object still exactly where it was placed returns the stored offset, free of rounding.
// Otherwise the offset is worked out backwards: with its home at 50, an object moved to 75 has an
// offset of 25.
Vec2 Element::Offset() const {
  const Vec2 position(Owner().LocalPosition());
  if (position == _placedAt) return _placement.offset;
  return position - HomeIn(Owner().Parent() == _placedIn ? _area : ParentArea());
}

void Element::SetOffset(Vec2 offset) {
  CatchUp();
  _placement.offset = offset;
  Place();
}

void Element::SetSize(Vec2 size) {
  CatchUp();
  // Only the part that the anchors do not supply is stored. With anchors spanning half of an area
  // 400 wide, a size of 250 is kept as 50.
  const Vec2 beyondAnchors = size - _placement.anchors.Size() * _area.Size();
  if (beyondAnchors == _placement.size) return;
  _placement.size = beyondAnchors;
  Arrange(_area);
}

std::optional<Vec2> Element::LocalPointOn(const Ray& ray) const {
  const Mat4& world = Owner().WorldMatrix();
  // The matrix columns are used unnormalised, so the result comes out in the object's own units
  // whatever its scale.
  const Vec3 right(world[0]);
  const Vec3 up(world[1]);
  const Vec3 normal = glm::cross(right, up);
  const float facing = glm::dot(ray.direction, normal);
  if (facing == 0) return std::nullopt;
  const Vec3 start = ray.origin - Vec3(world[3]);
  // The distance along the ray is the negative of this quotient, so a positive one means that the
  // plane lies behind the start.
  if (glm::dot(start, normal) / facing > 0) return std::nullopt;
  // Cramer's rule, for start + t * direction = x * right + y * up.
  return Vec2(glm::dot(ray.direction, glm::cross(start, up)), glm::dot(ray.direction, glm::cross(right, start))) /
         facing;
}

void Element::LayOut() {
  Measure(Owner());
  CatchUp();
  Arrange(_area);
}

const Graphic* Element::ShownGraphic() const { return _graphic && _graphic->IsRunning() ? _graphic.Get() : nullptr; }

std::optional<Property> Element::FindProperty(std::string_view name) {
  if (name == "offset.x") return AxisProperty(*this, &Element::Offset, &Element::SetOffset, 0);
  if (name == "offset.y") return AxisProperty(*this, &Element::Offset, &Element::SetOffset, 1);
  if (name == "size.x") return AxisProperty(*this, &Element::Size, &Element::SetSize, 0);
  if (name == "size.y") return AxisProperty(*this, &Element::Size, &Element::SetSize, 1);
  if (name == "alpha") return Property{[this] { return _alpha; }, [this](float alpha) { SetAlpha(alpha); }};
  return std::nullopt;
}

void Element::Measure(Object& object) {
  // Children go first, so that a group fitting itself to them finds their sizes already settled.
  for (const auto& child : object.Children()) {
    if (child->IsActive()) Measure(*child);
  }
  const Element* element = object.Get<Element>();
  if (!element) return;
  if (element->_graphic) element->_graphic->FitElement();
  if (element->_layout && element->_layout->IsEnabled()) element->_layout->FitElement();
}

void Element::ArrangeChildren(Object& parent, const Rect& area) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    Element* element = child->Get<Element>();
    if (!element) {
      // An object without an element takes no part itself but hands the area on to what is below
      // it.
      ArrangeChildren(*child, area);
    } else if (!element->IsCanvas()) {
      element->CatchUp();
      // Outside a group the offset that CatchUp worked out under the new parent stands; only
      // ArrangeInCell discards it.
      element->_hasNewParent = false;
      element->Arrange(area);
    }
  }
}

void Element::Arrange(const Rect& area) {
  _area = area;
  Place();
  if (_graphic) _graphic->OnArranged();
  if (_layout && _layout->IsEnabled()) {
    _layout->ArrangeChildren();
  } else {
    ArrangeChildren(Owner(), _rect);
  }
}

void Element::ArrangeInCell(const Rect& cell) {
  CatchUp();
  // Where it stood before it joined the group says nothing of where it belongs in its cell.
  if (std::exchange(_hasNewParent, false)) _placement.offset = {};
  Arrange(cell);
}

Rect Element::ParentArea() const {
  const Element* above = Owner().Parent() && !IsCanvas() ? Owner().Parent()->GetInParents<Element>() : nullptr;
  return above ? above->_rect : Rect{};
}

Vec2 Element::SizeIn(const Rect& area) const {
  return glm::max(_placement.anchors.Size() * area.Size() + _placement.size, Vec2(0));
}

Vec2 Element::HomeIn(const Rect& area) const {
  const Vec2 anchor = _placement.anchors.min + _placement.anchors.Size() * _placement.align;
  // The last term makes the alignment independent of the pivot. In an area from 0 to 400 with full
  // anchors, centre alignment, pivot 0 and a size of 200, the anchor is 200 and home is 100, so
  // the element spans 100 to 300.
  return area.min + anchor * area.Size() + (_placement.pivot - _placement.align) * SizeIn(area);
}

void Element::CatchUp() {
  // Offset compares against the old _placedAt and _placedIn, so it must be read before either is
  // updated; afterwards the move would go unnoticed.
  _placement.offset = Offset();
  _placedAt = Vec2(Owner().LocalPosition());
  if (Owner().Parent() == _placedIn) return;
  _placedIn = Owner().Parent();
  _area = ParentArea();
  _hasNewParent = true;
}

void Element::Place() {
  const Vec2 size = SizeIn(_area);
  _rect = {-_placement.pivot * size, (1.0f - _placement.pivot) * size};
  _placedAt = HomeIn(_area) + _placement.offset;
  Owner().SetLocalPosition(Vec3(_placedAt, Owner().LocalPosition().z));
}

}  // namespace plumopal
