/*
 * Keeps the widgets over one bed in step with it: every frame they move to the bed's point on the
 * screen, and the setters switch parts on and off. The lock state and the plant state are
 * remembered and decide together on the add button, so either may change first. The timer and the
 * wants depend on nothing but the arguments of the latest update.
 */
#include "farm/beds/garden_bed_ui_buttons.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "core/ui/timer_arrow.h"

namespace plumopal {
namespace {

constexpr float kGreenhouseLift = 20;

}  // namespace

void GardenBedUiButtons::OnCreate() {
  SetLocked(false);
  UpdateState(false, 0, false, false, false);
}

// Every frame, because the window may change its shape.
void GardenBedUiButtons::OnFrame() {
  const Vec3 point = Camera::Main()->WorldToScreen(_view.bed->Position());
  Owner().SetPosition({point.x, point.y + _lift * OverlayCanvas::PixelsPerUnit(), 0});
}

void GardenBedUiButtons::PlaceAtGreenhouse() { _lift = kGreenhouseLift; }

void GardenBedUiButtons::SetLockWithLevel(int level) {
  _view.lockText->SetValue(std::to_string(level));
  SetLocked(true);
}

void GardenBedUiButtons::Unlock() { SetLocked(false); }

// Passes the remembered plant state on, so that unlocking a planted bed does not bring its add
// button back.
void GardenBedUiButtons::SetLocked(bool locked) {
  _locked = locked;
  _view.lockIcon->SetActive(locked);
  SetAddButtonVisible(_hasPlant);
}

void GardenBedUiButtons::SetAddButtonVisible(bool hasPlant) {
  _hasPlant = hasPlant;
  _view.addButton->Owner().SetActive(!hasPlant && !_locked);
}

void GardenBedUiButtons::PlayBounceOnAddButton() { _view.addAnimator->Play("Bounce"); }

void GardenBedUiButtons::UpdateState(bool hasPlant, float growPercent, bool isGrowUp, bool isDry, bool hasWeed) {
  _view.timeInfoObject->SetActive(hasPlant && !isGrowUp);
  _view.growUpImg->SetActive(isGrowUp);
  _view.redBack->SetActive(isDry || hasWeed);
  _view.timerArrow->SetActive(!isDry && !hasWeed);
  // A weed outranks a drought: with both, the leaf shows and the drop does not.
  _view.waterImg->SetActive(isDry && !hasWeed);
  _view.leafImg->SetActive(hasWeed);
  _view.timer->SetGrowPercent(growPercent);
}

}  // namespace plumopal
