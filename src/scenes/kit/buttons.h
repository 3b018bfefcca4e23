#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/style.h"

namespace plumopal {

enum class Hue { Lime, Sky, Plum, Pink, Amber, Teal };

/// The height at which both kinds of button are drawn.
inline constexpr float kButtonHeight = 84;

/// Plays Sounds/Ui/`sound` at each click.
Button& WithSound(Button& button, std::string_view sound = "tap");

/// Of any width. Give it a label or an icon as children.
Button& AddPillButton(UiParent parent, std::string name, const Placement& placement, Hue hue);
/// Fills a pill button with a `TitleText`; `T` is `Text` or a class derived from it.
template <class T = Text>
T& AddLabel(Button& button, typename T::Setup setup) {
  return AddText<T>(button, "label", Stretch({24, 24, 10, 14}), std::move(setup));
}

/// With the sprite `icon` on it, as the child "icon".
Button& AddRoundButton(UiParent parent, std::string name, const Placement& placement, Hue hue, std::string icon);

}  // namespace plumopal
