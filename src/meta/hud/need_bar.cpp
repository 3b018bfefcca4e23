/*
 * Draws a need's level as liquid in a round glass, with a colour and a surface that follow the
 * fill. Levels arrive through the subscription made in Initialize, or by way of StartRising, which
 * OnFrame then animates until Refresh settles the bar on the real level. Whatever the path, Show
 * does the drawing, and the drawn fill serves as the bar's memory of where it stands.
 */
#include "meta/hud/need_bar.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

/// Red when nearly empty, amber when half full, green when nearly full.
Color Gradient(float fill) {
  constexpr Color kLow = Color::Hex(0xFF5F66);
  constexpr Color kHalf = Color::Hex(0xFFC244);
  constexpr Color kHigh = Color::Hex(0x8CEB68);
  // The blends cover narrow bands: 0.2 to 0.3 leads from red to amber, 0.52 to 0.6 from amber to
  // green. A fill of 0.25 is halfway through the first, 0.56 halfway through the second.
  return fill < 0.45f ? Lerp(kLow, kHalf, (fill - 0.2f) / 0.1f) : Lerp(kHalf, kHigh, (fill - 0.52f) / 0.08f);
}

}  // namespace

NeedBar::NeedBar(const Setup& setup)
    : _need(setup.need),
      _button(setup.button),
      _fill(setup.fill),
      _surface(setup.surface),
      _animator(setup.animator),
      _popUp(setup.popUp),
      _hint(setup.hint) {}

void NeedBar::Initialize() {
  const bool onlyDecrease = _need == ENeedType::TOILET || _need == ENeedType::HUNGRY;
  // Starting full makes any level up to the maximum count as a fall, so the check below lets it
  // through.
  Show(ANeed::MaxLevel);
  Need().Level.Subscribe(*this, [this, onlyDecrease](float level) {
    // The comparison is with the drawn fill, not with the previous level. A bar drawn at 0.4
    // ignores a level worth 0.6 but follows one worth 0.3.
    if (!onlyDecrease || _fill->Fill() >= level / ANeed::MaxLevel) Show(level);
  });
}

void NeedBar::Refresh() {
  _rise.reset();
  Show(Need().Level.Value());
}

void NeedBar::StartRising(float pace, bool toTheBrim) {
  const float from = _fill->Fill() * ANeed::MaxLevel;
  const float points = Goal(toTheBrim) - from;
  // With nothing to rise by, the division below would give an infinite or negative speed, so the
  // level is shown at once.
  if (points <= 0) return Refresh();
  // Progress runs from 0 to 1. A pace of 20 with 40 points to go gives a speed of 0.5, so the rise
  // takes two seconds.
  _rise = Rise{.from = from, .toTheBrim = toTheBrim, .speed = pace / points};
}

void NeedBar::OnFrame() {
  if (!_rise) return;
  _rise->progress += _rise->speed * Time::Delta();
  // The goal is read anew each frame, so unless the rise goes to the brim it heads for the level
  // as it is now.
  Show(Lerp(_rise->from, Goal(_rise->toTheBrim), _rise->progress));
  // The need may have fallen again meanwhile, over a trip to the background.
  if (_rise->progress >= 1) Refresh();
}

void NeedBar::ShowPercentage() {
  _popUp->SetValue(fmt::format("{}%", static_cast<int>(Need().Level.Value())));
  // Switched off first, since an object that is still active would not be activated again and its
  // animation would not restart.
  _popUp->Owner().SetActive(false);
  _popUp->Owner().SetActive(true);
}

void NeedBar::OnCriticalChanged() { _animator->SetBool("isCrit", Need().IsCritical.Value() && !IsInItsRoom()); }

MainNeed& NeedBar::Need() const { return static_cast<MainNeed&>(NeedsManager::Need(_need)); }

bool NeedBar::IsInItsRoom() const { return GameManager::IsCurrentScene(SceneName::GetByNeed(_need)); }

float NeedBar::Goal(bool toTheBrim) const { return toTheBrim ? ANeed::MaxLevel : Need().Level.Value(); }

void NeedBar::Show(float level) {
  _fill->SetFill(level / ANeed::MaxLevel);
  _fill->SetTint(Gradient(_fill->Fill()));

  const float diameter = _fill->Box().Size().y;
  const float height = _fill->Fill() - 0.5f;
  // The width of a circle at this height. At a fill of 0.5 it is the whole diameter, at 0.1 the
  // root is 0.3 and the chord 0.6 of the diameter, and at 0 or 1 it vanishes. The fill has to stay
  // within 0 to 1, or the root is taken of a negative number.
  const float chord = 2 * diameter * std::sqrt(0.25f - height * height);
  _surface->Box().SetOffset({0, height * diameter});
  _surface->Box().SetSize({chord, chord / 8});
  _surface->SetTint(Lerp(_fill->Tint(), kWhite, 0.55f));
}

}  // namespace plumopal
