/*
 * Turns short names into resource paths, so "cell" becomes "Ui/Cartoons/cell", and border widths
 * from pixels into canvas units.
 */
#include "engine/ui/sprite.h"
#include "scenes/cartoons/cartoons.h"

namespace plumopal::CartoonPictures {

std::string Of(std::string_view name) { return "Ui/Cartoons/" + std::string(name); }

std::string Sound(std::string_view name) { return "Sounds/Cartoons/" + std::string(name); }

Margins Border(float pixels) { return Margins::All(pixels / Sprite::kPixelsPerUnit); }

}  // namespace plumopal::CartoonPictures
