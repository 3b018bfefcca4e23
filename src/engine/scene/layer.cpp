/*
 * Gives each new layer name the next free bit of a mask, in the order in which names are first
 * asked for.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/missing.h"
#include "engine/base/run_local.h"

namespace plumopal {
namespace {

struct Layers {
  std::vector<std::string> names{"Default"};
};

RunLocal<Layers> layers;

}  // namespace

LayerMask LayerMask::Named(std::string_view name) {
  std::vector<std::string>& names = layers->names;
  const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // Bits 0 to 31 are taken by now, and shifting by 32 would be undefined.
  if (index == std::numeric_limits<decltype(_bits)>::digits) {
    Missing::Report("layer", name, "all layers are taken");
    return Default();
  }
  if (index == names.size()) names.emplace_back(name);
  return LayerMask(1U << index);
}

}  // namespace plumopal
