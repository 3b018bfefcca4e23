/*
 * Handles one weed from its appearance to its landing in the basket, and passes a press on to the
 * weed with the lowest `_pullLayer` under the pointer.
 */
#include "farm/plants/weed.h"

#include "engine/physics/colliders.h"
#include "farm/garden.h"

namespace plumopal {
namespace {

constexpr Vec3 kSize{0.5f, 0.3f, 0.5f};

}  // namespace

void Weed::OnCreate() { Owner().Add<BoxCollider>({.center = kUp * (kSize.y / 2), .size = kSize}); }

float Weed::GetHeight() const { return kSize.y; }

void Weed::SetVisible(bool isVisible) {
  SetNewState(PullingState::NO_PULL);
  Owner().SetActive(isVisible);
  DropTransforms();
  CalculatePlantPlane();
}

void Weed::OnPointerDown(const Press& /*press*/) {
  Weed* taken = this;
  for (const RayHit& hit : RayCastAll(PointerRay())) {
    Weed* other = hit.collider->Owner().Get<Weed>();
    // Strictly lower, so on equal layers the weed found first keeps the press, beginning with this
    // one.
    if (other && other->_pullLayer < taken->_pullLayer) taken = other;
  }
  taken->Grab();
}

void Weed::OnBasketDrop() {
  SetVisible(false);
  Garden::Instance().PlayBasketEffect();
  Garden::PlayBasketSound();
  // Raised after hiding, because `WeedManager` then asks whether a weed is still active; the other
  // way round, the last weed would count itself.
  weedDiggedOut.Raise();
}

}  // namespace plumopal
