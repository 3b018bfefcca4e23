#include "scenes/cartoons/cartoons.h"

namespace plumopal::CartoonPictures {

std::string Of(std::string_view name) { return "Ui/Cartoons/" + std::string(name); }

std::string Sound(std::string_view name) { return "Sounds/Cartoons/" + std::string(name); }

}  // namespace plumopal::CartoonPictures
