#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace plumopal {

/// Sets the active elements among its object's children in a row, a column or a grid, from the top left.
///
/// Each child is given a cell, and its own placement says where it sits in that cell, so its offset stays free for
/// animation. In a row or a column a cell is as long as its child and as broad as the group.
class LayoutGroup final : public Component {
 public:
  struct Setup {
    /// The way in which it grows.
    Axis axis = Axis::Vertical;
    /// A size makes it a grid of such cells.
    Vec2 cell;
    /// The columns of a grid that grows downwards, or the rows of one that grows sideways; 0 is as many as fit.
    int lanes = 0;
    float spacing = 0;
    Margins padding;
    /// Where the cells go, as a block, when there is room to spare.
    Anchor align = Anchor::Center;
    /// Makes its element as long as the cells and the padding are.
    bool fitsContent = false;
  };

  explicit LayoutGroup(const Setup& setup) : _setup(setup) {}

  float Spacing() const { return _setup.spacing; }
  void SetSpacing(float spacing) { _setup.spacing = spacing; }
  bool IsGrid() const { return _setup.cell != Vec2(0); }
  Vec2 CellSize() const { return _setup.cell; }
  /// Gives a grid cells of another size.
  void SetCell(Vec2 cell) { _setup.cell = cell; }

 private:
  friend class Element;

  /// A child and its cell, measured rightwards and downwards from the top left of the block.
  struct Cell {
    Element* child = nullptr;
    Vec2 start;
    Vec2 size;
  };
  struct Block {
    std::vector<Cell> cells;
    Vec2 size;
  };

  void OnAttach() override;
  void FitElement();
  void ArrangeChildren();
  Block Plan() const;
  int LaneCount(float breadth) const;
  int Lengthwise() const { return static_cast<int>(_setup.axis); }
  int Crosswise() const { return 1 - Lengthwise(); }

  Setup _setup;
  Element* _box = nullptr;
};

}  // namespace plumopal
