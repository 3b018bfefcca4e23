#pragma once

#include <string>

namespace plumopal {

class Object;
class Plant;
class WeedManager;

/// Null when there is no model at the resource path.
Plant* AddPlant(Object& bed, const std::string& path);
/// Three weeds, hidden.
WeedManager& AddWeeds(Object& bed);

}  // namespace plumopal
