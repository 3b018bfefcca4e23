/*
 * Places the active child elements of a group from one plan, used in two ways: to fit the group's
 * own length to its cells, and to hand each child the rectangle of its cell. Both uses make the
 * plan anew from the current children and settings, so no cell is kept between calls.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace plumopal {

void LayoutGroup::OnAttach() {
  _box = &Element::Of(Owner());
  _box->_layout = this;
}

void LayoutGroup::FitElement() {
  if (!_setup.fitsContent) return;
  Vec2 size = _box->Size();
  // The plan reads the box's size only across the direction of growth, so a change of length here
  // cannot alter the plan it came from.
  size[Lengthwise()] = (Plan().size + _setup.padding.Total())[Lengthwise()];
  if (size != _box->Size()) _box->SetSize(size);
}

void LayoutGroup::ArrangeChildren() {
  const Rect inner = _setup.padding.Inside(_box->LocalRect());
  const Block block = Plan();
  // The fraction counts y upwards, so it finds the block's bottom, and the block's height is added
  // to reach its top. A block 40 high, centred in 100, has its top at 60 * 0.5 + 40 = 70.
  const Vec2 topLeft = inner.min + (inner.Size() - block.size) * FractionOf(_setup.align) + Vec2(0, block.size.y);
  for (const Cell& cell : block.cells) {
    const Vec2 bottomLeft = topLeft + Vec2(cell.start.x, -cell.start.y - cell.size.y);
    cell.child->ArrangeInCell({bottomLeft, bottomLeft + cell.size});
  }
}

LayoutGroup::Block LayoutGroup::Plan() const {
  const int along = Lengthwise();
  const int across = Crosswise();
  const float breadth = (_box->Size() - _setup.padding.Total())[across];
  const int lanes = LaneCount(breadth);
  Block block;
  Vec2 start{};
  for (const auto& object : Owner().Children()) {
    Element* child = object->IsActive() ? object->Get<Element>() : nullptr;
    if (!child) continue;
    Vec2 size = _setup.cell;
    if (!IsGrid()) {
      size[along] = std::max(child->_placement.size[along], 0.0f);
      size[across] = breadth;
    }
    block.cells.push_back({child, start, size});
    // Measured before the spacing is added, so the block has no gap after its last cell.
    block.size = glm::max(block.size, start + size);
    start[across] += size[across] + _setup.spacing;
    if (block.cells.size() % lanes == 0) {
      start[across] = 0;
      start[along] += size[along] + _setup.spacing;
    }
  }
  return block;
}

int LayoutGroup::LaneCount(float breadth) const {
  if (!IsGrid()) return 1;
  if (_setup.lanes > 0) return _setup.lanes;
  // Cells that fit exactly must not lose a lane to rounding.
  constexpr float kSlack = 0.01f;
  // The last cell needs no gap after it, so one spacing is added to the breadth: 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3 lanes. At least one lane keeps the remainder in `Plan`
  // from dividing by zero.
  return std::max(static_cast<int>((breadth + _setup.spacing + kSlack) / (_setup.cell[Crosswise()] + _setup.spacing)),
                  1);
}

}  // namespace plumopal
