/*
 * Shows at most one tutorial hand at a time and keeps the bed anchor at the place to point at. The
 * two are driven apart: FarmTutorial pushes each step in through SetCurrentStep, which picks the
 * hand, while the anchor is worked out anew every frame of the lesson, so it follows plants and
 * weeds as they come and go.
 */
#include "farm/tutorial/farm_tutorial_fingers.h"

#include "farm/beds/farm_garden_bed.h"
#include "farm/garden.h"
#include "farm/plants/weed.h"

namespace plumopal {
namespace {

/// A weed if there is one, else the first planted bed, else the first bed.
Vec3 PlaceToPointAt() {
  const auto& beds = Garden::Instance().AllBeds();
  for (const Ref<FarmGardenBed>& bed : beds) {
    if (!bed->HasPlant()) continue;
    for (const Object* object : bed->Owner().Subtree()) {
      // An inactive weed is passed over. The place taken is that of the weed's parent, not of the
      // weed itself.
      if (object->Get<Weed>() && object->IsActive()) return object->Parent()->Position();
    }
    // The first planted bed settles the matter, with or without a weed; later beds are not looked
    // at.
    return bed->Owner().Position();
  }
  // Reached when nothing is planted. The garden must have at least one bed, as `front` has no
  // meaning on an empty list.
  return beds.front()->Owner().Position();
}

}  // namespace

void FarmTutorialFingers::SetCurrentStep(FarmTutorial::NextExpectedAction step) { ShowOnly(FingerFor(step)); }

void FarmTutorialFingers::OnFrame() {
  if (FarmTutorial::IsInProgress()) _view.bedAnchor->SetPosition(PlaceToPointAt());
}

Ref<Object> FarmTutorialFingers::FingerFor(FarmTutorial::NextExpectedAction step) const {
  using enum FarmTutorial::NextExpectedAction;
  switch (step) {
    case OPEN_SEED_STORE: return _view.addButtonFinger;
    case SELECT_SEED_ITEM_IN_STORE:
    case SELECT_BUF_ITEM_IN_STORE: return _view.selectStoreItemFinger;
    case PLANT_WATERING: return _view.dragCanFinger;
    case PLANT_WEED_PULL_OUT: return _view.dragWeedFinger;
    case OPEN_BUF_STORE:
    case DIG_OUT_PLANT: return _view.plantTapFinger;
    // Steps without a hand, such as PLANT_DRY, give null, which matches no finger in ShowOnly and
    // so hides them all.
    default: return nullptr;
  }
}

void FarmTutorialFingers::ShowOnly(const Ref<Object>& shown) {
  for (const Ref<Object>& finger : {_view.addButtonFinger, _view.selectStoreItemFinger, _view.plantTapFinger,
                                    _view.dragCanFinger, _view.dragWeedFinger}) {
    finger->SetActive(finger == shown);
  }
}

}  // namespace plumopal
