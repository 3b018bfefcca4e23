/*
 * The OK button closes the window and runs the stored action, while the cancel and background
 * buttons only close it.
 */
#include "pet/rooms/wardrobe/wardrobe_confirm.h"

#include <utility>

#include "engine/ui/button.h"
#include "meta/widgets/price_button.h"

namespace plumopal {

void WardrobeConfirm::OnCreate() {
  Window::OnCreate();
  _parts.buttonOk->Button().Clicked().Subscribe(*this, [this] { Accept(); });
  for (const auto& button : {_parts.buttonCancel, _parts.buttonBg}) {
    button->Clicked().Subscribe(*this, [this] { Close(); });
  }
}

void WardrobeConfirm::SetPrice(MCurrencyPrice price) { _parts.buttonOk->SetPrice(price); }

void WardrobeConfirm::Accept() {
  Close();
  // Emptied before the call, so the action may set a new one without losing it.
  if (const auto action = std::exchange(_onOk, nullptr)) action();
}

}  // namespace plumopal
