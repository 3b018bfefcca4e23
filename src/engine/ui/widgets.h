#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// What screens are written with. Each function adds a named child, and what it returns can be the next one's parent:
//
//   Canvas& canvas = AddCanvas(root, "Canvas", 10);
//   AddBlocker(canvas, "shade", kBlack.WithAlpha(0.5f));
//   Image& panel = AddImage(canvas, "panel", Sized({640, 420}), {.sprite = "Ui/panel"});
//   AddText(panel, "title", Along(Anchor::Top, 90), {.text = "Hello", .size = 48});
//   Button& close = AddButton(panel, "close", At(Anchor::TopRight, {24, 24}), {.sprite = "Ui/close"});
//
// A template that fills an object it is given adds the components itself, the element first:
//
//   cell.Add<Element>(Sized({160, 200}));
//   cell.Add<Image>({.sprite = "Ui/card"});
//   cell.Add<Button>();
namespace plumopal {

/// An object to add a child to, given as itself or as any component on it. For a scroll view it is the content.
struct UiParent {
  UiParent(Object& parent) : object(parent) {}
  UiParent(Component& component) : object(component.Owner()) {}
  UiParent(ScrollView& view) : object(view.Content()) {}

  Object& object;
};

Canvas& AddCanvas(UiParent parent, std::string name, int sortOrder = 0);
Canvas& AddWorldCanvas(UiParent parent, std::string name, const WorldCanvas::Setup& setup);

/// A rectangle that shows nothing and stops no pointer: something to group, move, fade or clip its children by.
Element& AddPanel(UiParent parent, std::string name, const Placement& placement = Stretch());
Image& AddImage(UiParent parent, std::string name, const Placement& placement, const Image::Setup& setup);
/// Fills its parent and keeps the pointer from everything behind it.
Image& AddBlocker(UiParent parent, std::string name, const Color& color = kTransparent);

/// `T` is `Text` or a class derived from it.
template <class T = Text>
T& AddText(UiParent parent, std::string name, const Placement& placement, typename T::Setup setup) {
  return AddPanel(parent, std::move(name), placement).Owner().template Add<T>(std::move(setup));
}

/// A button with an image on the same object. Give it a label or an icon as children.
Button& AddButton(UiParent parent, std::string name, const Placement& placement, const Image::Setup& face);
/// A button that shows nothing but its children.
Button& AddButton(UiParent parent, std::string name, const Placement& placement);
Toggle& AddToggle(UiParent parent, std::string name, const Placement& placement, Toggle::Setup setup);
ProgressBar& AddProgressBar(UiParent parent, std::string name, const Placement& placement, ProgressBar::Setup setup);
Slider& AddSlider(UiParent parent, std::string name, const Placement& placement, Slider::Setup setup);

LayoutGroup& AddRow(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Setup setup = {});
LayoutGroup& AddColumn(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Setup setup = {});
LayoutGroup& AddGrid(UiParent parent, std::string name, const Placement& placement, Vec2 cell,
                     LayoutGroup::Setup setup = {});
/// A row, column or grid that scrolls along its axis when it outgrows the placement.
ScrollView& AddScrollView(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Setup content);

}  // namespace plumopal
