/*
 * Keeps its owner active only while none of the registered flags is set, and decides anew whenever
 * one of them changes.
 */
#include "farm/beds/button_canvas_script.h"

#include <algorithm>

namespace plumopal {

void ButtonCanvasScript::HideWhile(const Observable<bool>& isBusy) {
  _reasons.push_back(&isBusy);
  isBusy.Subscribe(*this, [this](bool) { UpdateButtonsCanvas(); });
}

void ButtonCanvasScript::UpdateButtonsCanvas() {
  Owner().SetActive(std::ranges::none_of(_reasons, &Observable<bool>::Value));
}

}  // namespace plumopal
