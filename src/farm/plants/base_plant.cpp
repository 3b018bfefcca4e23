/*
 * Turns a held pointer into a pull on the plant through a small state machine. A press enters
 * IGNORING, a finger far enough up enters STRETCHING, and stretching past the limit either enters
 * PULL_OUT or lets go. While a press lasts, each frame projects the pointer onto the plant's
 * plane, so CalculatePlantPlane has to run before the first press. Releasing goes through LetGo,
 * which tells a tap from a drop in the basket.
 */
#include "farm/plants/base_plant.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/system/application.h"
#include "engine/time/time.h"
#include "farm/garden.h"

namespace plumopal {
namespace {

// Interpolation weights a second.
constexpr float kTurnRate = 3;
// At 50 frames a second a frame lasts 0.02 seconds, so carrying closes 0.3 of the remaining gap
// per frame, while turning closes 0.06.
constexpr float kCarryRate = 15;
/// As a share of the screen's height. Without it a tap on the tip of a seedling would count as a pull.
constexpr float kFingerSlack = 0.015f;

}  // namespace

Ray BasePlant::PointerRay() { return Camera::Main()->ScreenPointToRay(Input::PointerPosition()); }

void BasePlant::DropTransforms() {
  DropPosAndScale();
  LookAtCamera(false);
}

void BasePlant::DropPosAndScale() {
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalScale(Vec3(1));
}

void BasePlant::LookAtCamera(bool smooth) {
  const Vec3 toCamera = Camera::Main()->Owner().Position() - Owner().Position();
  const Quat facing = FromEuler({0, ToEuler(LookRotation(toCamera)).y + 90, 0});
  Owner().SetRotation(smooth ? Slerp(Owner().Rotation(), facing, Time::Delta() * kTurnRate) : facing);
}

void BasePlant::CalculatePlantPlane() { _plantPlane = {Owner().Position(), -Owner().Right()}; }

void BasePlant::OnPointerDown(const Press& /*press*/) { Grab(); }

void BasePlant::Grab() {
  _baseOrientation = -Owner().Forward();
  _pressPoint = Input::PointerPosition();
  SetNewState(PullingState::IGNORING);
}

void BasePlant::OnFrame() {
  if (_pullState != PullingState::STRETCHING) LookAtCamera(true);
  if (_pullState != PullingState::NO_PULL) CheckForPulling();
}

void BasePlant::CheckForPulling() {
  if (!Input::PointerHeld()) return LetGo();
  const std::optional<Vec3> finger = GetMouseProjectionOnPlantPlane();
  if (!finger) return;
  if (_pullState == PullingState::PULL_OUT) return Carry(*finger);

  const Vec3 foot = Owner().Position();
  const bool isPulling = glm::distance(*finger, foot) > PULL_IGNORE_DISTANCE && finger->y > foot.y;
  // The slack below applies only to starting a stretch. A finger that comes back near the foot
  // returns the plant to IGNORING, from which the same press can stretch it again.
  if (_pullState == PullingState::STRETCHING) return isPulling ? Stretch(*finger) : SetNewState(PullingState::IGNORING);

  const float travel = glm::distance(Input::PointerPosition(), _pressPoint);
  if (isPulling && travel > kFingerSlack * Application::ScreenSize().y) SetNewState(PullingState::STRETCHING);
}

void BasePlant::Stretch(const Vec3& finger) {
  // For a plant 0.45 high with a limit of 1.6, a finger 0.63 from the foot stretches it to 1.4,
  // and beyond 0.72 the limit is passed. The floor of 1 keeps a near finger from squashing it.
  const float ratio = std::max(glm::distance(finger, Owner().Position()) / GetHeight(), 1.0f);
  if (ratio > GetDigOutScale()) return ComesOut() ? SetNewState(PullingState::PULL_OUT) : LetGo();

  Owner().SetLocalScale({1, ratio, 1});
  const Vec3 aim = Owner().ToWorld(Owner().ToLocal(finger) * Vec3(0, 1, 1)) - Owner().Position();
  const Quat leaning = LookRotation(aim, _baseOrientation) * AngleAxis(90, kRight);
  Owner().SetRotation(Slerp(Owner().Rotation(), leaning, Time::Delta() * kTurnRate));
}

void BasePlant::Carry(const Vec3& finger) {
  Owner().SetPosition(Lerp(Owner().Position(), finger - kUp * (GetHeight() / 2), Time::Delta() * kCarryRate));
}

void BasePlant::LetGo() {
  // Read before the state changes, because afterwards nothing would tell whether the plant had
  // been out of the ground.
  const bool wasOut = _pullState == PullingState::PULL_OUT;
  SetNewState(PullingState::NO_PULL);
  PlayBounce();
  if (wasOut) {
    if (Garden::Instance().IsBasketOn(PointerRay())) OnBasketDrop();
  } else if (Rect{{}, Application::ScreenSize()}.Contains(Input::PointerPosition())) {
    // A press that the system has cancelled ends off the screen, and is no tap.
    PlantTapped();
  }
}

// The exit step must see the old state and the enter step the new one, hence the assignment
// between them.
void BasePlant::SetNewState(PullingState state) {
  CallExitForState();
  _pullState = state;
  CallEnterForState();
}

void BasePlant::CallExitForState() {
  if (_pullState == PullingState::STRETCHING) SetAnimatorEnabled(true);
  if (_pullState == PullingState::PULL_OUT) {
    MoveToDefaultLayer();
    ExitPullOutState();
  }
}

void BasePlant::CallEnterForState() {
  // Runs on entering every state, so no stretch carries over into the next one. A plant that comes
  // out starts at its foot in normal size, and Carry then draws it towards the finger.
  DropPosAndScale();
  if (_pullState == PullingState::STRETCHING) {
    SetAnimatorEnabled(false);
    Garden::PlayStretchSound();
  }
  if (_pullState == PullingState::PULL_OUT) {
    MoveToSeparateLayer();
    PlayBounce();
    Garden::PlayLeafsNoise();
    EnterPullOutState();
  }
}

void BasePlant::SetAnimatorEnabled(bool enabled) { _motion->SetSpeed(enabled ? 1 : 0); }

void BasePlant::PlayMotion(std::string_view state) { _motion->Play(state); }

}  // namespace plumopal
