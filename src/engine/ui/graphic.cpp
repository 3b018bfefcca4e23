/*
 * Ties a graphic to its object's element, which is created if need be, and exposes the channels of
 * its tint to curves.
 */
#include "engine/ui/graphic.h"

#include <utility>

namespace plumopal {

void Graphic::OnAttach() {
  _box = &Element::Of(Owner());
  _box->_graphic = this;
}

std::optional<Property> Graphic::FindProperty(std::string_view name) {
  static constexpr std::pair<std::string_view, float Color::*> kChannels[] = {
      {"color.r", &Color::r}, {"color.g", &Color::g}, {"color.b", &Color::b}, {"color.a", &Color::a}};
  for (const auto& [channelName, channel] : kChannels) {
    if (name != channelName) continue;
    float& number = _tint.*channel;
    // Both functions refer to this graphic's own tint, so the property must not outlive it.
    return Property{[&number] { return number; }, [&number](float value) { number = value; }};
  }
  return std::nullopt;
}

}  // namespace plumopal
