/*
 * Draws a cup as won or not yet won, and works its counter and its pointing finger. SetType and
 * SetUnique store their value and leave the drawing to UpdateCupSprite, which derives the whole
 * look from the two fields, so they can be called in either order. The counter and the finger do
 * not depend on that look; each moves through an animator.
 */
#include "meta/achievements/achievement_cup.h"

#include "engine/animation/animator.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/achievements/achievement_icon_selector.h"

namespace plumopal {

AchievementCup::AchievementCup(const Setup& setup)
    : _cupImage(setup.cupImage),
      _backgroungImage(setup.backgroungImage),
      _iconImage(setup.iconImage),
      _countText(setup.countText),
      _shine(setup.shine),
      _finger(setup.finger),
      _counterButton(setup.counterButton),
      _animator(setup.animator) {}

// Draws the cup from the stored fields, so one that was given no type starts out grey.
void AchievementCup::OnEnable() { UpdateCupSprite(); }

void AchievementCup::SetIcon(std::shared_ptr<const Sprite> icon) { _iconImage->SetSprite(std::move(icon)); }

void AchievementCup::SetCountText(std::string text) { _countText->SetValue(std::move(text)); }

void AchievementCup::SetType(std::optional<EAchievType> type) {
  _type = type;
  UpdateCupSprite();
}

void AchievementCup::SetUnique(bool isUnique) {
  _unique = isUnique;
  UpdateCupSprite();
}

void AchievementCup::SetOnClick(std::function<void()> action) {
  _onClick = _counterButton->Clicked().Subscribe(std::move(action));
}

void AchievementCup::UpdateCupSprite() {
  // Having no type is what marks a cup as not won: it turns grey, at an alpha of 0.5 and without
  // shine, while any type gives the normal look at 1.
  const Look look = _type ? Look::Normal : Look::Grey;
  const float alpha = _type ? NORMAL_ALPHA : GREY_ALPHA;
  _cupImage->SetType(_type);
  _shine->SetActive(_type.has_value());
  _backgroungImage->SetLook(look);
  // Gold takes precedence over grey, so a unique plant that is not won yet has a golden icon at
  // half alpha.
  _iconImage->SetLook(_unique ? Look::Gold : look);
  _iconImage->Box().SetAlpha(alpha);
  _countText->Box().SetGreyed(!_type);
  _countText->Box().SetAlpha(alpha);
}

void AchievementCup::ToggleVisibleCounter() {
  _isOpened = !_isOpened;
  _animator->SetBool(ANIMATOR_KEY, _isOpened);
}

// Ends closed whatever the state was, unlike the toggle, and plays "arrive" even if the counter
// was closed already.
void AchievementCup::HideCounter() {
  _isOpened = false;
  _animator->SetBool(ANIMATOR_KEY, false);
  _animator->Play("arrive");
}

void AchievementCup::ShowFinger(bool active, float delay) {
  _finger->SetActive(active);
  // Clears the state left by an earlier showing, so that the finger rests until the delay is over.
  _finger->Get<Animator>()->SetBool("joy", false);
  // Held in a field so that a later call takes the place of a pending one; hiding the finger
  // leaves an empty subscription there.
  _fingerDelay = active ? CallAfter(delay, [this] { AnimateFinger(); }) : Subscription();
}

void AchievementCup::AnimateFinger() { _finger->Get<Animator>()->SetBool("joy", true); }

}  // namespace plumopal
