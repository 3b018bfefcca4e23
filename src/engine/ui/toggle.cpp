/*
 * A tap flips the state before the button's own click handling runs, and SetOn updates the mark
 * before raising the event, doing nothing when the state stays the same.
 */
#include "engine/ui/toggle.h"

#include <utility>

#include "engine/ui/widgets.h"

namespace plumopal {

void Toggle::OnAttach() {
  Button::OnAttach();
  Owner().Add<Image>(_setup.background);
  _mark = AddImage(Owner(), "mark", Stretch(_setup.markMargin), _setup.mark).Owner();
  _mark->SetActive(IsOn());
}

void Toggle::SetOn(bool isOn) {
  if (std::exchange(_setup.isOn, isOn) == isOn) return;
  _mark->SetActive(isOn);
  _changed.Raise(isOn);
}

void Toggle::OnPointerClick(const Press& press) {
  if (IsInteractable()) SetOn(!IsOn());
  Button::OnPointerClick(press);
}

}  // namespace plumopal
