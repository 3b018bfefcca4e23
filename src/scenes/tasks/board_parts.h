#pragma once

#include <string>

#include "scenes/kit/buttons.h"

// What the two task boards share.
namespace plumopal {

/// In front of the board; a popup, in front of everything, hides it while it shows.
inline constexpr int kBoardOrder = SortOrder::kWindows;
inline constexpr int kTooltipOrder = SortOrder::kMessages;
inline constexpr int kPopupOrder = SortOrder::kMessages + 1;

/// Of the ticks on what is done: the green of the ticked flags.
inline const Color kDoneGreen = Color::Hex(0x7BD88F);

/// Covers the whole screen, whatever its shape, with the picture Ui/Tasks/`scenery`, cropping it at the sides or at
/// the top and bottom, and sets the picture Ui/Tasks/`board` in its middle at one size on every screen.
void AddBackdrop(UiParent canvas, const std::string& scenery, const std::string& board);
/// A place on the board, `offset` from its centre: the same on every screen, as the board is.
Placement OnBoard(Vec2 offset, Vec2 size);
/// The board's name on a ribbon along its top.
Image& AddTitle(UiParent canvas, std::string key);
/// A cream pill with a clock's hands, for the time left.
Text& AddTimer(UiParent parent, const Placement& placement);

/// Bounces the button for as long as it can be tapped, so that a reward ready to take catches the eye.
void BounceWhileReady(Button& button);

/// A reward's picture in its socket, with its amount on a badge: a `DailyRewardDescriptionViewController`.
void BuildRewardCell(Object& cell);
/// The celebration of a reward: a `DailyRewardPopup`.
void BuildRewardPopup(Object& popup);
/// A speech bubble over its anchor, which any tap puts away: a `TaskDetailedDescription`.
void BuildTooltip(Object& tooltip);
/// The same under its anchor, for what lies along the top of the screen.
void BuildTooltipBelow(Object& tooltip);
/// The same with a text of the game's, shown while the object returned is active.
Object& AddHelpBubble(Object& anchor, std::string key);

}  // namespace plumopal
