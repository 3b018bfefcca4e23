/*
 * Keeps belt objects in a pool where an inactive object is a spare one, to be used again under the
 * same name. Spawning draws an item from each matching set and places it through the pool; each
 * move then shifts the active entries or flies them towards their icon, and switching one off
 * gives it back. The can obstacle fits into this by noting its pieces' poses at creation and
 * restoring them whenever it is enabled.
 */
#include "minigames/runner/belt_items.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

/// Out of sight behind the pet, on the widest screen.
constexpr float kBeltEnd = -12;
constexpr float kFlightPace = 3;
constexpr float kArrivalDistance = 1;

/// The likeliest first, and equally likely ones in a random order.
std::vector<BeltItems::Item> InOrderOfChance(std::vector<BeltItems::Item> items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[i], items[Random::Shared().Range(0, i + 1)]);
  // Has to follow the shuffle: a stable sort keeps the shuffled order among equal probabilities.
  std::ranges::stable_sort(items, std::greater(), &BeltItems::Item::Probability);
  return items;
}

}  // namespace

void BeltItems::Spawn(int hash) {
  for (const ItemSet& set : _itemSets) {
    if (set.Hash != hash) continue;
    for (const Item& item : InOrderOfChance(set.Items)) {
      // Each item gets its own draw, so nothing may appear at all. With two items at 0.5 and
      // evenly spread draws from 0 to 1, the first comes in half the cases, the second in a
      // quarter and neither in a quarter.
      if (item.Probability < Random::Shared().Value()) continue;
      CreateFromPool(item.Name, item.Offset, true);
      break;
    }
  }
}

// The returned reference holds only until the pool next grows, as the vector may then move its
// entries.
BeltItems::Entry& BeltItems::CreateFromPool(const std::string& name, const Vec3& offset, bool enableCollider) {
  const auto isSpare = [&name](const Entry& each) { return !each.object->IsActive() && each.object->Name() == name; };
  const auto spare = std::ranges::find_if(_objectsPool, isSpare);
  Entry& entry =
      spare != _objectsPool.end() ? *spare : _objectsPool.emplace_back(Entry{Owner().AddChild(name, _protoObject)});
  // A spare entry may still have the icon of an earlier flight and would fly again instead of
  // riding the belt.
  entry.goal = nullptr;
  entry.object->SetLocalPosition(offset);
  entry.object->Get<Collider>()->SetEnabled(enableCollider);
  entry.object->SetActive(true);
  return entry;
}

void BeltItems::MoveObjects(float distance) {
  for (const auto& [object, goal] : _objectsPool) {
    if (!object->IsActive()) continue;
    if (goal) {
      AnimateToAnchorAndDisable(*object, *goal, distance);
    } else {
      object->SetLocalPosition(object->LocalPosition() - kRight * distance);
      object->SetActive(object->LocalPosition().x > kBeltEnd);
    }
  }
}

void BeltItems::FlyTo(Object& item, Object& icon) {
  // Once switched off, the item itself can be picked as the spare that becomes its copy. That is
  // why its name and position are copied before the pool call.
  item.SetActive(false);
  const std::string name = item.Name();
  CreateFromPool(name, Vec3(item.LocalPosition()), false).goal = icon;
}

void BeltItems::AnimateToAnchorAndDisable(Object& copy, const Object& icon, float distance) {
  const Camera& camera = *Camera::Main();
  Vec3 position = copy.Position();
  // The icon's place on the screen is taken at the copy's own depth, so the copy heads for the
  // world point that appears under the icon.
  const Vec3 anchor = camera.ScreenToWorld(Vec2(icon.Position()), camera.WorldToScreen(position).z);
  if (position.x > anchor.x) position.x -= distance;
  // Covers a share of the remaining way: 6% in a frame of 0.02 seconds. The steps shrink and never
  // quite end, hence the arrival distance.
  copy.SetPosition(Lerp(position, anchor, Time::Delta() * kFlightPace));
  copy.SetActive(glm::distance(copy.Position(), anchor) > kArrivalDistance);
}

void BeltItems::Clear() {
  for (const Entry& entry : _objectsPool) entry.object->SetActive(false);
}

void CansCompositor::OnCreate() {
  for (const Ref<RigidBody>& can : _cans) {
    _cansPositions.push_back(can->Owner().LocalPosition());
    _cansRotations.push_back(can->Owner().LocalRotation());
  }
}

void CansCompositor::OnEnable() {
  _shadow->SetEnabled(true);
  for (std::size_t i = 0; i < _cans.size(); ++i) {
    // Physics must let go of the pieces before they are put back. The saved poses share the cans'
    // indices, so creation has to come before the first enabling.
    _cans[i]->SetKinematic(true);
    _cans[i]->Owner().SetLocalPosition(_cansPositions[i]);
    _cans[i]->Owner().SetLocalRotation(_cansRotations[i]);
  }
}

void CansCompositor::Scatter() {
  _shadow->SetEnabled(false);
  Random& chance = Random::Shared();
  for (const Ref<RigidBody>& can : _cans) {
    can->SetKinematic(false);
    can->SetVelocity({chance.Range(7.0f, 12.0f), chance.Range(5.0f, 8.0f), chance.Range(-5.0f, -3.0f)});
    can->SetAngularVelocity({chance.Range(-6.0f, 6.0f), 0, chance.Range(-12.0f, -6.0f)});
  }
}

}  // namespace plumopal
