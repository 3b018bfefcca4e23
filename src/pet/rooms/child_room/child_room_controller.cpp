/*
 * Sets up the room's buttons and then matches the visible toys to the saved collection. The
 * collection is read once, at the start, so a toy won later does not appear by itself.
 */
#include "pet/rooms/child_room/child_room_controller.h"

#include "engine/system/application.h"
#include "engine/ui/toggle.h"
#include "core/ui/window.h"
#include "pet/rooms/child_room/toys_inventory.h"

namespace plumopal {

ChildRoomController::ChildRoomController(Setup setup)
    : _debugToggle(setup.debugToggle),
      _helpWindow(setup.helpWindow),
      _helpButton(setup.helpButton),
      _toys(std::move(setup.toys)) {}

void ChildRoomController::SetActiveAll(bool value) {
  for (const auto& [kind, toy] : _toys) toy->SetActive(value);
}

void ChildRoomController::OnStart() {
  _debugToggle->Owner().SetActive(Application::Info().development);
  _debugToggle->Changed().Subscribe(*this, [this](bool isOn) { SetActiveAll(isOn); });
  _helpButton->Clicked().Subscribe(*this, [this] { _helpWindow->Show(); });

  // Everything is hidden first, so that only owned toys remain visible. An owned kind that has no
  // object in the map is skipped.
  SetActiveAll(false);
  for (const EToyRewards kind : ToysInventoryController::GetToys()) {
    if (const auto toy = _toys.find(kind); toy != _toys.end()) toy->second->SetActive(true);
  }
}

}  // namespace plumopal
