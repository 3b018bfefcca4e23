#pragma once

#include <string>

#include "engine/ui/widgets.h"

// The look that every screen shares.
namespace plumopal {

namespace Palette {
inline constexpr Color kOutline = Color::Hex(0x4A2170);
inline constexpr Color kCream = Color::Hex(0xFFF5E2);
inline constexpr Color kButter = Color::Hex(0xFFD05C);
inline constexpr Color kShade = Color::Hex(0x35164F, 0.6f);
}  // namespace Palette

/// Which overlay canvas is in front of which.
namespace SortOrder {
inline constexpr int kHints = 5;
inline constexpr int kDisplay = 10;
inline constexpr int kWindows = 20;
/// What a window may open in turn.
inline constexpr int kMessages = 30;
inline constexpr int kNewCup = 35;
inline constexpr int kLevelUp = 40;
inline constexpr int kFade = 100;
}  // namespace SortOrder

/// White with the plum outline, for whatever is on colour. Both styles shrink to fit.
inline Text::Setup TitleText(std::string text, float size = 40) {
  return {.text = std::move(text),
          .size = size,
          .minSize = size / 2,
          .outline = size / 8,
          .outlineColor = Palette::kOutline,
          .bold = true};
}

/// Plum, for whatever is on cream.
inline Text::Setup BodyText(std::string text, float size = 32) {
  return {.text = std::move(text), .size = size, .minSize = size / 2, .color = Palette::kOutline};
}

/// A sprite that keeps its shape and lets the pointer through.
inline Image::Setup Icon(std::string sprite) {
  return {.sprite = std::move(sprite), .keepsAspect = true, .blocksPointer = false};
}

inline Image::Setup PanelLook() { return {.sprite = "Ui/panel", .border = Margins::All(64)}; }
inline Image::Setup RibbonLook() { return {.sprite = "Ui/ribbon", .border = {70, 70}}; }
/// A lighter patch on a panel.
inline Image::Setup CardLook() { return {.sprite = "Ui/card", .border = Margins::All(32)}; }

/// For a bar 48 units high.
inline ProgressBar::Setup BarLook() {
  return {.track = {.sprite = "Ui/bar_track", .border = {26, 26}},
          .fill = {.sprite = "Ui/bar_fill", .border = {14, 14}},
          .fillMargin = 10};
}

}  // namespace plumopal
