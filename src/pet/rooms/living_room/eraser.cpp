/*
 * Show lays a random picture over the screen with a fresh mask. Each physics step then puts the
 * brush under the held pointer and lowers the alpha, until it runs out and Hide is called. The
 * brush camera draws into the mask, which the picture's material reads, and `_isHided` keeps the
 * steps idle between showings.
 */
#include "pet/rooms/living_room/eraser.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "engine/time/timers.h"
#include "engine/ui/image.h"

namespace plumopal {
namespace {

/// What lies above 1 is the time for which the picture stays whole.
constexpr float kStartAlpha = 1.75f;
// From 1.75 down to zero takes about 875 steps: some 375 with the picture whole, then 500 of
// fading.
constexpr float kAlphaSpan = 0.002f;  // Lost in each physics step.
constexpr float kPutAwayDelay = 0.2f;
constexpr float kPlaneHeight = 10;
constexpr int kMaskHeight = 256;

float ScreenAspect() { return Application::ScreenSize().x / Application::ScreenSize().y; }

}  // namespace

Eraser::Eraser(Setup setup)
    : _paintCanvasObj(setup.paintCanvasObj),
      _image(setup.image),
      _brush(setup.brush),
      _brushCamera(setup.brushCamera),
      _audioSource(setup.audioSource),
      _scratchSounds(std::move(setup.scratchSounds)),
      _paintTextures(std::move(setup.paintTextures)),
      _material(std::make_shared<Material>(Material::Setup{.shader = "rub_off"})) {}

void Eraser::OnCreate() {
  _image->SetMaterial(_material);
  _paintCanvasObj->SetActive(false);
}

void Eraser::Show() {
  OnShow.Raise();
  ClearRT();
  _alpha = kStartAlpha;
  _material->SetFloat("_Alpha", 1);
  _material->SetTexture(Material::kBaseMap, Resources::Load<Texture>(Random::Shared().Pick(_paintTextures)));
  // Cancels the switch-off that a recent Hide may have left waiting; it would otherwise turn the
  // canvas off during the new showing.
  _putAway.Dispose();
  _paintCanvasObj->SetActive(true);
  _brush->SetActive(false);
  _image->SetEnabled(true);
  _isHided = false;
}

void Eraser::Hide() {
  OnHide.Raise();
  _image->SetEnabled(false);
  _audioSource->Stop();
  _putAway = CallAfter(kPutAwayDelay, [this] { _paintCanvasObj->SetActive(false); });
  _isHided = true;
}

void Eraser::ClearRT() {
  // A screen twice as wide as it is high gets a mask of 512 by 256.
  const int width = std::clamp(static_cast<int>(kMaskHeight * ScreenAspect()), 1, Bitmap::kMaxSide);
  const auto mask = std::make_shared<RenderTexture>(width, kMaskHeight);
  _brushCamera->Settings().target = mask;
  _material->SetTexture("mask", mask);
  _material->SetFloat("screenAspect", ScreenAspect());
}

void Eraser::OnPhysicsStep() {
  if (_isHided) return;
  _brush->SetActive(Input::PointerHeld());
  if (Input::PointerHeld()) MoveBrush();

  _material->SetFloat("_Alpha", Clamp01(_alpha));
  _alpha -= kAlphaSpan;
  if (_alpha <= 0) Hide();
}

void Eraser::MoveBrush() {
  if (!_audioSource->IsPlaying()) _audioSource->PlayOneShot(Random::Shared().Pick(_scratchSounds));
  const Vec2 plane(kPlaneHeight * _brushCamera->Aspect(), kPlaneHeight);
  // Measured from the centre: a pointer at three quarters of the width gives 0.25, which on a
  // plane 20 units wide is x = 5.
  const Vec2 place = (Input::PointerPosition() / Application::ScreenSize() - 0.5f) * plane;
  _brush->SetLocalPosition({place, _brush->LocalPosition().z});
}

}  // namespace plumopal
