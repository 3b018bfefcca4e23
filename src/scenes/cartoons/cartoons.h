#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/ui/placement.h"

namespace plumopal {

class Object;

/// Plumo's little home cinema, behind the cartoon room.
SceneDefinition CartoonsScene();

/// The cartoon room, which lasts for the whole run, and the download queue with its error popup.
void BuildCartoonsWindow(Object& window);

// Its parts, one file each.

/// One episode at CartoonsWnd::CELL_WIDE: its picture under a cream frame, the title band, the number, the "new"
/// badge, the big play button and the download cloud. A `CartoonPreview`.
void BuildCartoonCell(Object& cell);

/// The pictures and sounds of the room, by what they are.
namespace CartoonPictures {
std::string Of(std::string_view name);
std::string Sound(std::string_view name);
/// A picture's 9-slice border, drawn as many pixels wide as the recipe says, in canvas units.
Margins Border(float pixels);
}  // namespace CartoonPictures

}  // namespace plumopal
