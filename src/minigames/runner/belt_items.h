#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

class RigidBody;

/// What lies on the runner's belt, which moves it towards -x, and the copies of pick-ups on their way to the display.
/// Items are children of its object, and are used again once they are out of play.
class BeltItems final : public Component {
 public:
  struct Item {
    std::string Name;
    /// Where it appears.
    Vec3 Offset;
    float Probability = 0;
  };

  /// One of the things that a belt event of this number may bring: the likeliest gets the first chance.
  struct ItemSet {
    int Hash = 0;
    std::vector<Item> Items;
  };

  struct Setup {
    std::vector<ItemSet> itemSets;
    /// Fills an empty object with the item of its name, giving it a collider.
    Template protoObject;
  };

  explicit BeltItems(Setup setup) : _itemSets(std::move(setup.itemSets)), _protoObject(std::move(setup.protoObject)) {}

  void Spawn(int hash);
  /// Moves everything on by that distance, and the flying copies by a frame.
  void MoveObjects(float distance);
  /// Takes the pick-up off the belt and sends a copy to an icon on the screen.
  void FlyTo(Object& item, Object& icon);
  void Clear();

 private:
  struct Entry {
    Ref<Object> object;
    /// Null while it is on the belt.
    Ref<Object> goal;
  };

  Entry& CreateFromPool(const std::string& name, const Vec3& offset, bool enableCollider);
  static void AnimateToAnchorAndDisable(Object& copy, const Object& icon, float distance);

  std::vector<ItemSet> _itemSets;
  Template _protoObject;
  std::vector<Entry> _objectsPool;
};

/// An obstacle whose pieces fly apart when it is hit, and are whole again at its next use.
class CansCompositor final : public Component {
 public:
  CansCompositor(std::vector<Ref<RigidBody>> cans, Component& shadow) : _cans(std::move(cans)), _shadow(shadow) {}

  void Scatter();

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::vector<Ref<RigidBody>> _cans;
  Ref<Component> _shadow;
  std::vector<Vec3> _cansPositions;
  std::vector<Quat> _cansRotations;
};

}  // namespace plumopal
