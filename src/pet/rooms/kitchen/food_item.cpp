/*
 * Carries one plate's food from the plate to the pet's mouth. `Set` fills the plate, a press picks
 * the food up, and each frame then moves it with the pointer or lets it glide to its goal.
 * Releasing it over the mouth asks the `OnEat` callback, whose answer decides between eating and
 * gliding back. Once the eating animation has ended, `Destroy` empties the plate for the next
 * `Set`. Separately, a shared flag controls the tip on the plates' buttons.
 */
#include "pet/rooms/kitchen/food_item.h"

#include "engine/animation/animator.h"
#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/game_manager.h"
#include "core/time/time_controller.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"
#include "pet/rooms/kitchen/food_picture.h"

namespace plumopal {
namespace {

constexpr char kCanPlay[] = "CanPlay";
constexpr char kIsTaken[] = "IsTaken";
constexpr float kMouthReach = 100;
/// How quickly the food makes up the way to its goal when it is not held, a second.
constexpr float kGlideRate = 18;

/// One for all plates, so that a single press ends the tip for good.
RunLocal<Observable<bool>> _canShowTip;

}  // namespace

FoodItem::FoodItem(const Setup& setup)
    : _btn(setup.btn),
      _btnAnimator(setup.btnAnimator),
      _image(setup.image),
      _animator(setup.animator),
      _mouth(setup.mouth) {}

// Keeps a pointer to the model, which must therefore outlive the food on the plate. The present
// position becomes the place to return to, so the plate has to be at rest when this is called.
void FoodItem::Set(const MFoodItem& model) {
  _model = &model;
  _goal = _originPos = Owner().Position();
  _image->SetSprite(FoodPicture(model.Id));
  ShowFood(true);
  _btn->Owner().SetActive(false);
}

void FoodItem::Destroy() {
  _model = nullptr;
  _isEat = false;
  // The callback goes with the food, so the next food needs its own.
  OnEat = nullptr;
  ShowFood(false);
  Owner().SetPosition(_originPos);
  _btn->Owner().SetActive(GameManager::MainTutorial().IsFinished());
}

int FoodItem::Energy() const { return _model->Energy; }

void FoodItem::OnCreate() { ShowFood(false); }

void FoodItem::ShowFood(bool isShown) {
  _image->Owner().SetActive(isShown);
  // An empty plate lets presses through to whatever lies behind it.
  Element::Of(Owner()).SetPassThrough(!isShown);
}

void FoodItem::OnStart() {
  if (!GameManager::MainTutorial().IsFinished()) return;
  _canShowTip->Set(true);
  // Each plate listens to the shared flag, so a press on one button stops the tip on all of them.
  _canShowTip->Changed().Subscribe(*this, [this](bool) { _btnAnimator->SetBool(kCanPlay, false); });
  NeedsManager::Hungry().IsCritical.Subscribe(*this, [this](bool isCritical) {
    if (isCritical) TimeController::SetTimer(*this, {.timeSpan = TIP_DELAY, .onCompleted = [this] { DisplayTip(); }});
  });
  _btn->Clicked().Subscribe(*this, [] { _canShowTip->Set(false); });
}

void FoodItem::DisplayTip() {
  // Checked again here, because a button may have been pressed while the timer ran.
  if (_canShowTip->Value()) _btnAnimator->SetBool(kCanPlay, true);
}

void FoodItem::OnFrame() {
  if (!IsSetted()) return;
  if (_isTaken) {
    FollowPointer();
  } else if (_isEat && _animator->IsInState("eaten")) {
    Destroy();
  } else {
    // At 60 frames a second this covers 18 / 60 = 0.3 of the remaining way in each frame.
    Owner().SetPosition(Lerp(Owner().Position(), _goal, Time::Delta() * kGlideRate));
  }
}

void FoodItem::FollowPointer() {
  const Vec2 pointer = Input::PointerPosition();
  Owner().SetPosition(PlaceAt(pointer));
  // The room is laid out so that this depth is a little in front of the pet.
  PlayerController& player = PlayerController::Instance();
  player.LookTo(Camera::Main()->ScreenToWorld(pointer, player.Owner().Position().z));
}

void FoodItem::OnPointerDown(const Press& /*press*/) {
  if (!IsInteractable()) return;
  SetTaken(true);
  SoundManager::StopSfx();
}

void FoodItem::OnPointerUp(const Press& press) {
  // Ignores a release whose press was not accepted.
  if (!_isTaken) return;
  SetTaken(false);
  // `OnEat` is asked only when the food is over the mouth. If either test fails, the goal is still
  // the plate and the food glides back.
  _isEat = IsOverMouth(press.position) && OnEat(*_model);
  if (!_isEat) return;
  // The mouth is projected to the screen and back onto the food's own plane, so the food covers
  // the mouth as the camera sees it.
  _goal = PlaceAt(Camera::Main()->WorldToScreen(_mouth->Owner().Position()));
  _animator->SetTrigger(AnimatorKeys::onEatId);
  DailyTaskProgressTracker::AddProgress(*_model);
}

void FoodItem::SetTaken(bool isTaken) {
  _isTaken = isTaken;
  _animator->SetBool(kIsTaken, isTaken);
  // In the hand it passes over the other plates.
  Owner().GetInParents<Canvas>()->SetSortOrder(isTaken ? 1 : 0);
  PlayerController::Instance().CanLook(isTaken);
}

bool FoodItem::IsOverMouth(Vec2 screenPoint) const {
  // Without a mouth collider no release counts as eating.
  return _mouth && _mouth->RayCast(Camera::Main()->ScreenPointToRay(screenPoint), kMouthReach).has_value();
}

Vec3 FoodItem::PlaceAt(Vec2 screenPoint) const {
  // If the screen point has no local point, the local origin stands in for it, which leaves the
  // food where it is.
  return Owner().ToWorld({LocalPointAt(Element::Of(Owner()), screenPoint).value_or(Vec2()), 0});
}

}  // namespace plumopal
