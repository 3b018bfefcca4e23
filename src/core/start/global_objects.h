#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

/// Something that lasts for the whole run.
struct GlobalObject {
  std::string name;
  Template build;
};

namespace GlobalObjects {

/// Creates the objects, in order, below a persistent "[GlobalObjects]". Only the first call of a run does anything.
void Load(Object& scene, const std::vector<GlobalObject>& objects);

}  // namespace GlobalObjects

/// Creates the global objects as the first scene comes to life.
class BuildConfigLoader final : public Component {
 public:
  explicit BuildConfigLoader(std::vector<GlobalObject> objects) : _objects(std::move(objects)) {}

 private:
  void OnCreate() override { GlobalObjects::Load(Owner(), _objects); }

  std::vector<GlobalObject> _objects;
};

}  // namespace plumopal
