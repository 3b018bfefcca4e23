/*
 * Runs the countdown of an offer to continue and ends it through one of two callbacks: one for
 * accepting, the other for closing, running out of time or having no offers left.
 */
#include "minigames/shared/continue_for_ads_script.h"

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace plumopal {
namespace {

constexpr int kMostOffers = 3;

}  // namespace

void ContinueForAdsScript::OnCreate() {
  _parts.closeButton->Clicked().Subscribe(*this, [this] { Cancel(); });
  _parts.yesButton->Clicked().Subscribe(*this, [this] { Continue(); });
  _parts.slider->SetRange(0, _parts.autoCloseTime);
}

void ContinueForAdsScript::Show() {
  if (_usedCount >= kMostOffers) return Cancel();
  _time = _parts.autoCloseTime;
  _parts.slider->SetValue(_time);
  _parts.thisCanvas->SetActive(true);
}

void ContinueForAdsScript::OnFrame() {
  if (!IsShown()) return;
  _time -= Time::Delta();
  _parts.slider->SetValue(_time);
  if (_time <= 0) Cancel();
}

void ContinueForAdsScript::Cancel() {
  // Closed before the callback runs, so that the callback already finds the offer hidden.
  Hide();
  if (_closeWindowCallback) _closeWindowCallback();
}

void ContinueForAdsScript::Continue() {
  Hide();
  if (_watchAdsCallback) _watchAdsCallback();
}

void ContinueForAdsScript::Hide() {
  // Accepted and declined offers count alike.
  ++_usedCount;
  _parts.thisCanvas->SetActive(false);
}

}  // namespace plumopal
