/*
 * Builds a column of shelves, fills it with foods, and runs the door and the scrolling. `Create`
 * must come before any scrolling, and `Destroy` before the next `Create`, because shelves are
 * appended to `_segments`. Drags and the wheel change `_targetFridgePosition` within the limits of
 * `ScrollTowards`, and `UpdateFridge` eases `_tr` towards it while the fridge is open. `_isOpened`
 * changes as soon as a door movement begins; the animator's flag tells whether one still runs.
 */
#include "pet/rooms/kitchen/fridge_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "core/constants/animator_keys.h"
#include "pet/rooms/kitchen/camera_fridge_director.h"
#include "pet/rooms/kitchen/fridge_segment_controller.h"

namespace plumopal {
namespace {

constexpr int kFirstFoodShelf = 2;
/// How quickly the shelves catch up with the finger, a second.
constexpr float kEaseRate = 13;
/// How far a finger may slip on a food and still choose it, on a screen of the design size.
constexpr float kDragSlop = 14;

}  // namespace

FridgeController::FridgeController(Setup setup)
    : _doorAnimator(setup.doorAnimator),
      _cameraAnimator(setup.cameraAnimator),
      _viewpoint(setup.viewpoint),
      _segmentPref(std::move(setup.segmentPref)),
      _tr(setup.tr) {}

void FridgeController::Create(const std::vector<const MFoodItem*>& foods,
                              const std::function<void(const MFoodItem&)>& onClickCallback) {
  // Measured once and kept, so that each refill starts from the same height.
  if (!_startPos) _startPos = VisibleReach();
  const int foodCount = static_cast<int>(foods.size());
  // Two foods share a shelf: 9 foods need 5 + 4 = 9 shelves, while 3 foods need 2 + 4 = 6 and get
  // the minimum of 7.
  const int segmentsCount = std::max((foodCount + 1) / 2 + ADDITIONAL_COUNT, DEFAULT_COUNT);
  for (int index = 0; index < segmentsCount; ++index) {
    _segments.emplace_back(_tr->AddChild("segments", _segmentPref).Get<FridgeSegmentController>());
    _segments.back()->Set(*_startPos, index);
  }
  for (int index = 0; index < foodCount; ++index) {
    // Foods 0 and 1 go on shelf 2, the right cell first, then foods 2 and 3 on shelf 3.
    const FridgeSegmentController& shelf = *_segments[kFirstFoodShelf + index / 2];
    FridgeFoodItem& cell = index % 2 == 0 ? shelf.RightItem() : shelf.LeftItem();
    cell.Set(*foods[index]);
    cell.OnClick.Subscribe(cell, onClickCallback);
  }
  // Keeps the present height, so that a refill while the door closes does not make the list jump.
  PlaceShelves(_tr->LocalPosition().y);
}

void FridgeController::Destroy() {
  for (const Ref<FridgeSegmentController>& shelf : _segments) shelf->Owner().Destroy();
  _segments.clear();
}

void FridgeController::OpenFridgeDoor() {
  if (_isOpened || IsAnimated()) return;
  MoveDoor(true);
  _targetFridgePosition = 0;
  PlaceShelves(0);
}

void FridgeController::CloseFridgeDoor() {
  if (_isOpened && !IsAnimated()) MoveDoor(false);
}

bool FridgeController::IsAnimated() const { return _doorAnimator->GetBool(AnimatorKeys::isAnimatedId); }

void FridgeController::MoveDoor(bool isOpened) {
  _isOpened = isOpened;
  const char* trigger = isOpened ? AnimatorKeys::openId : AnimatorKeys::closeId;
  // Set before the triggers, so that a second call to open or close is refused from now on.
  _doorAnimator->SetBool(AnimatorKeys::isAnimatedId, true);
  _doorAnimator->SetTrigger(trigger);
  _cameraAnimator->SetTrigger(trigger);
  Element::Of(Owner()).SetPassThrough(!isOpened);
}

void FridgeController::UpdateFridge(const std::function<void()>& callback) {
  // Stays active through the closing movement, when `_isOpened` is already false.
  Owner().SetActive(_isOpened || IsAnimated());
  if (!_isOpened) return;
  if (Input::PointerPressed() && !ClicOnFridge()) {
    callback();
  } else {
    // In a frame of 0.02 seconds the list covers 0.26 of the way left: from 0 towards 100 it moves
    // to 26.
    PlaceShelves(Lerp(_tr->LocalPosition().y, _targetFridgePosition, Time::Delta() * kEaseRate));
  }
}

bool FridgeController::ClicOnFridge() {
  return std::ranges::any_of(RayCastAll(Camera::Main()->ScreenPointToRay(Input::PointerPosition())),
                             [](const RayHit& hit) { return hit.collider->Owner().Tag() == "Fridge"; });
}

bool FridgeController::ClaimsPress(const Press& press) const {
  // Only the height counts, so a sideways slip never scrolls. At 2 pixels per unit the finger has
  // to travel more than 28 pixels.
  return std::abs(press.position.y - press.start.y) > kDragSlop * OverlayCanvas::PixelsPerUnit();
}

void FridgeController::OnPointerDown(const Press& press) {
  // With the pointer at 120 and the list at 50 the offset is 70; a drag to 160 then aims at 90.
  _baseOffset = GetFridgeMousePos(press.start) - _tr->LocalPosition().y;
}

void FridgeController::OnPointerDrag(const Press& press) {
  ScrollTowards(GetFridgeMousePos(press.position) - _baseOffset);
}

bool FridgeController::OnWheel(float notches) {
  // Counts from the target and not from the height reached, so that quick notches add up.
  ScrollTowards(_targetFridgePosition - notches * _segments.front()->Height() / 2);
  return true;
}

float FridgeController::GetFridgeMousePos(Vec2 screenPoint) const {
  return LocalPointAt(Element::Of(Owner()), screenPoint).value_or(Vec2()).y;
}

float FridgeController::VisibleReach() const {
  const Camera& camera = *Camera::Main();
  const float distance = _viewpoint.z + CameraFridgeDirector::GetZOffset(camera.Aspect()) - Owner().Position().z;
  // Half the height of the view at that distance, divided by the scale to give canvas units.
  const float toScreenEdge = distance * std::tan(Radians(camera.Settings().fieldOfView) / 2) / Owner().Scale().y;
  return std::min(toScreenEdge, Element::Of(Owner()).Size().y / 2);
}

float FridgeController::CountFridgeBorders() const {
  // With a reach of 300 and seven shelves 200 high, shelf 5 lies at -500, so the list can rise by
  // 200. A list that ends higher up gives 0.
  return std::max(-VisibleReach() - _segments[_segments.size() - 2]->LocalPosition().y, 0.0f);
}

void FridgeController::ScrollTowards(float height) {
  _targetFridgePosition = std::clamp(height, 0.0f, CountFridgeBorders());
}

void FridgeController::PlaceShelves(float height) {
  _tr->SetLocalPosition({0, height, 0});
  const float opening = Element::Of(Owner()).Size().y;
  for (const Ref<FridgeSegmentController>& shelf : _segments) {
    // A shelf shows while any part of it is in the opening: at 200 high in an opening of 600,
    // while its middle is less than 400 away.
    shelf->Owner().SetActive(std::abs(height + shelf->LocalPosition().y) < (opening + shelf->Height()) / 2);
  }
}

}  // namespace plumopal
