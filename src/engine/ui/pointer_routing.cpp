/*
 * Carries one press at a time from the object it lands on to its end, and sends wheel turns up the
 * parents until a handler takes them. In each frame a press is begun or followed, and only then
 * ended, so a press and release within one frame still give a down and an up. The holder changes
 * midway only when an ancestor claims the press or when it stops being active.
 */
#include "engine/ui/pointer_routing.h"

#include <utility>

#include "engine/base/geometry.h"
#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {
namespace {

class PressRouter {
 public:
  void Begin(Vec2 position) {
    _press = {.position = position, .start = position};
    _holder = HandlerAt(position);
    // Asked before anyone is told, so a claim at the start sends the down to the claimant alone.
    Object* claimant = FindClaimant();
    _isClaimed = claimant != nullptr;
    if (claimant) _holder = claimant;
    Tell(&PointerHandler::OnPointerDown);
  }

  void Follow(Vec2 position) {
    // A holder that was deactivated is dropped without an up or a click.
    if (_holder && !_holder->IsActiveInHierarchy()) _holder = nullptr;
    if (!_holder) return;
    // A press that is cancelled ends far off the screen, and must not fling there what it was dragging.
    const bool endsOffScreen = Input::PointerReleased() && !Rect{{}, Application::ScreenSize()}.Contains(position);
    // The position is stored even when the press ends off the screen; only the offer and the drag
    // are held back.
    const bool hasMoved = std::exchange(_press.position, position) != position && !endsOffScreen;
    if (hasMoved && !_isClaimed) OfferToClaimants();
    const bool wasOver = std::exchange(_press.isOver, IsOverHolder());
    if (wasOver && !_press.isOver) Tell(&PointerHandler::OnPointerExit);
    if (hasMoved) Tell(&PointerHandler::OnPointerDrag);
  }

  void End() {
    Tell(&PointerHandler::OnPointerUp);
    if (_press.isOver) Tell(&PointerHandler::OnPointerClick);
    _holder = nullptr;
  }

 private:
  void Tell(void (PointerHandler::*callback)(const Press&)) {
    if (!_holder) return;
    for (PointerHandler* handler : PointerHandler::On(*_holder)) (handler->*callback)(_press);
  }

  Object* FindClaimant() const {
    for (Object* object = _holder.Get(); object; object = object->Parent()) {
      for (const PointerHandler* handler : PointerHandler::On(*object)) {
        if (handler->ClaimsPress(_press)) return object;
      }
    }
    return nullptr;
  }

  void OfferToClaimants() {
    Object* claimant = FindClaimant();
    // Also set when the holder itself claims the press, which ends the offers to its ancestors.
    _isClaimed = claimant != nullptr;
    if (!claimant || claimant == _holder.Get()) return;
    // Skipped when the pointer had already left, as the exit was told then.
    if (std::exchange(_press.isOver, false)) Tell(&PointerHandler::OnPointerExit);
    // Must come before `_holder` changes, because `Tell` speaks to the current holder.
    Tell(&PointerHandler::OnPointerUp);
    _holder = claimant;
    _press.isOver = true;
    Tell(&PointerHandler::OnPointerDown);
  }

  /// A claimant is also under a pointer that is on one of the objects it took the press from.
  bool IsOverHolder() const {
    Object* under = HandlerAt(_press.position);
    while (_isClaimed && under && under != _holder.Get()) under = under->Parent();
    // Without a claim the holder must itself be the nearest handler under the pointer; a handler
    // on one of its children does not count.
    return under == _holder.Get();
  }

  Ref<Object> _holder;
  Press _press;
  bool _isClaimed = false;
};

void RouteWheel(Vec2 position, float notches) {
  for (const Object* object = HandlerAt(position); object; object = object->Parent()) {
    for (PointerHandler* handler : PointerHandler::On(*object)) {
      if (handler->OnWheel(notches)) return;
    }
  }
}

}  // namespace

void RoutePointer() {
  static RunLocal<PressRouter> router;
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerPressed()) {
    router->Begin(position);
  } else {
    router->Follow(position);
  }
  // Comes after `Follow`, so the pointer's place at the release decides whether there is a click.
  if (Input::PointerReleased()) router->End();
  if (Input::Wheel() != 0) RouteWheel(position, Input::Wheel());
}

}  // namespace plumopal
