#pragma once

#include <string>

#include "scenes/kit/buttons.h"

namespace plumopal {

class Animator;

struct WindowFrame {
  /// The window's child "Canvas", inactive until the window is shown.
  Canvas& canvas;
  Image& panel;
};

/// A panel that pops up, with a sound, over a shade that keeps the pointer from everything behind it. The canvas is
/// animated with Animators/Ui/`graph`.
WindowFrame AddWindowFrame(Object& window, Vec2 size, int sortOrder = SortOrder::kWindows,
                           std::string_view graph = "window");

/// A button that takes every tap beside the panel of a window frame.
Button& AddCover(Canvas& canvas, std::string name);
/// A ribbon across the panel's top edge, with the child "title" to put a text in.
Element& AddRibbon(Image& panel, float width);
/// On the panel's top right corner.
Button& AddCloseButton(Image& panel, std::string name = "close");
/// Slowly turning rays, to put something precious in front of.
Image& AddRays(UiParent parent, const Placement& placement, Color color = Palette::kButter);

/// Animates with Animators/Ui/`graph`, each of whose events names a sound in Sounds/Ui.
Animator& AnimateUi(UiParent target, std::string_view graph);

}  // namespace plumopal
