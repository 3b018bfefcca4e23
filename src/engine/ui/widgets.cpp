/*
 * Each helper adds a named child and returns the component that the caller is most likely to go on
 * with. Apart from the canvases, they all start from AddPanel, so the element with its placement
 * is on the object before the image, button or group that relies on it. Names and setups are taken
 * by value where they can be moved onwards.
 */
#include "engine/ui/widgets.h"

#include <utility>

namespace plumopal {
namespace {

template <class T, class... Args>
T& AddPlaced(UiParent parent, std::string name, const Placement& placement, Args&&... args) {
  // AddPanel returns the element, so Owner is needed to reach the new object and put the second
  // component beside it.
  return AddPanel(parent, std::move(name), placement).Owner().Add<T>(std::forward<Args>(args)...);
}

}  // namespace

Canvas& AddCanvas(UiParent parent, std::string name, int sortOrder) {
  return parent.object.AddChild(std::move(name)).Add<OverlayCanvas>(sortOrder);
}

Canvas& AddWorldCanvas(UiParent parent, std::string name, const WorldCanvas::Setup& setup) {
  return parent.object.AddChild(std::move(name)).Add<WorldCanvas>(setup);
}

Element& AddPanel(UiParent parent, std::string name, const Placement& placement) {
  return parent.object.AddChild(std::move(name)).Add<Element>(placement);
}

Image& AddImage(UiParent parent, std::string name, const Placement& placement, const Image::Setup& setup) {
  return AddPlaced<Image>(parent, std::move(name), placement, setup);
}

Image& AddBlocker(UiParent parent, std::string name, const Color& color) {
  return AddImage(parent, std::move(name), Stretch(), {.color = color});
}

Button& AddButton(UiParent parent, std::string name, const Placement& placement, const Image::Setup& face) {
  // The image and the button share one object; the button is returned, and the image has to be
  // fetched from its owner.
  return AddImage(parent, std::move(name), placement, face).Owner().Add<Button>();
}

Button& AddButton(UiParent parent, std::string name, const Placement& placement) {
  return AddPlaced<Button>(parent, std::move(name), placement);
}

Toggle& AddToggle(UiParent parent, std::string name, const Placement& placement, Toggle::Setup setup) {
  return AddPlaced<Toggle>(parent, std::move(name), placement, std::move(setup));
}

ProgressBar& AddProgressBar(UiParent parent, std::string name, const Placement& placement, ProgressBar::Setup setup) {
  return AddPlaced<ProgressBar>(parent, std::move(name), placement, std::move(setup));
}

Slider& AddSlider(UiParent parent, std::string name, const Placement& placement, Slider::Setup setup) {
  return AddPlaced<Slider>(parent, std::move(name), placement, std::move(setup));
}

LayoutGroup& AddRow(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Setup setup) {
  // Overrides whatever axis the caller's setup holds; AddColumn does the same.
  setup.axis = Axis::Horizontal;
  return AddPlaced<LayoutGroup>(parent, std::move(name), placement, setup);
}

LayoutGroup& AddColumn(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Setup setup) {
  setup.axis = Axis::Vertical;
  return AddPlaced<LayoutGroup>(parent, std::move(name), placement, setup);
}

LayoutGroup& AddGrid(UiParent parent, std::string name, const Placement& placement, Vec2 cell,
                     LayoutGroup::Setup setup) {
  // The cell given as an argument replaces the one in the setup, while the axis stays as the
  // caller set it.
  setup.cell = cell;
  return AddPlaced<LayoutGroup>(parent, std::move(name), placement, setup);
}

ScrollView& AddScrollView(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Setup content) {
  // The view and its group share one axis, so the content grows the way it scrolls.
  ScrollView& view = AddPlaced<ScrollView>(parent, std::move(name), placement, content.axis);
  // The content has to take the length of its children, for the view scrolls by the difference:
  // 900 units of content in a view of 400 can move by 500. Without this the range would not follow
  // the children.
  content.fitsContent = true;
  // The group goes on the content and not on the view, which keeps the placement's size and clips.
  // The content exists by now because the view makes it on being attached.
  view.Content().Add<LayoutGroup>(content);
  return view;
}

}  // namespace plumopal
