#pragma once

#include <string_view>

namespace plumopal {

class Object;

/// Adds a child named after the file ("kitchen" for "Rooms/kitchen") that carries the model's clips and has an object
/// below it for each node, with its renderer and collider. The child is empty when the model is absent or damaged.
Object& AddModel(Object& parent, std::string_view path);

/// A numeric custom property of the node that the object was made from. 0, and reported, when it has none.
float NodeNumber(const Object& object, std::string_view name);

}  // namespace plumopal
