#include "pet/rooms/kitchen/food_item.h"

#include "engine/animation/animator.h"
#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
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

namespace plumopal {
namespace {

constexpr char kCanPlay[] = "CanPlay";
constexpr char kIsTaken[] = "IsTaken";
constexpr float kMouthReach = 100;
/// How quickly the food makes up the way to its goal when it is not held, a second.
constexpr float kGlideRate = 18;

/// One for all plates, so that a single press ends the tip for good.
RunLocal<bool> _canShowTip;

}  // namespace

FoodItem::FoodItem(const Setup& setup)
    : _btn(setup.btn),
      _btnAnimator(setup.btnAnimator),
      _image(setup.image),
      _animator(setup.animator),
      _mouth(setup.mouth) {}

void FoodItem::Set(const MFoodItem& model) {
  _model = &model;
  _goal = _originPos = Owner().Position();
  _image->SetSprite(model.SpritePath());
  _image->Owner().SetActive(true);
  _btn->Owner().SetActive(false);
}

void FoodItem::Destroy() {
  _model = nullptr;
  _isEat = false;
  OnEat = nullptr;
  _image->Owner().SetActive(false);
  Owner().SetPosition(_originPos);
  _btn->Owner().SetActive(GameManager::MainTutorial().IsFinished());
}

int FoodItem::Energy() const { return _model->Energy; }

void FoodItem::OnCreate() {
  _animator->OnEvent(*this, "eaten", [this] { Destroy(); });
}

void FoodItem::OnStart() {
  if (!GameManager::MainTutorial().IsFinished()) return;
  *_canShowTip = true;
  NeedsManager::Hungry().IsCritical.Subscribe(*this, [this](bool isCritical) {
    if (isCritical) TimeController::SetTimer(*this, {.timeSpan = TIP_DELAY, .onCompleted = [this] { DisplayTip(); }});
  });
  _btn->Clicked().Subscribe(*this, [this] { HideTip(); });
}

void FoodItem::DisplayTip() {
  if (*_canShowTip) _btnAnimator->SetBool(kCanPlay, true);
}

void FoodItem::HideTip() {
  *_canShowTip = false;
  _btnAnimator->SetBool(kCanPlay, false);
}

void FoodItem::OnFrame() {
  if (!IsSetted()) return;
  if (_isTaken) {
    Owner().SetPosition(PlaceAt(Input::PointerPosition()));
    PlayerController::Instance().LookTo(Owner().Position());
  } else {
    Owner().SetPosition(Lerp(Owner().Position(), _goal, Time::Delta() * kGlideRate));
  }
}

void FoodItem::OnPointerDown(const Press& /*press*/) {
  if (!IsInteractable()) return;
  _isTaken = true;
  _animator->SetBool(kIsTaken, true);
  PlayerController::Instance().CanLook(true);
  SoundManager::StopSfx();
}

void FoodItem::OnPointerUp(const Press& press) {
  if (!_isTaken) return;
  _isTaken = false;
  _animator->SetBool(kIsTaken, false);
  PlayerController::Instance().CanLook(false);

  _isEat = IsOverMouth(press.position) && OnEat && OnEat(*_model);
  if (!_isEat) return;
  _goal = PlaceAt(Camera::Main()->WorldToScreen(_mouth->Owner().Position()));
  _animator->SetTrigger(AnimatorKeys::onEatId);
  DailyTaskProgressTracker::AddProgress(*_model);
}

bool FoodItem::IsOverMouth(Vec2 screenPoint) const {
  return _mouth->RayCast(Camera::Main()->ScreenPointToRay(screenPoint), kMouthReach).has_value();
}

Vec3 FoodItem::PlaceAt(Vec2 screenPoint) const {
  return Owner().ToWorld({LocalPointAt(Element::Of(Owner()), screenPoint).value_or(Vec2()), 0});
}

}  // namespace plumopal
