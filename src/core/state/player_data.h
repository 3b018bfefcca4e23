#pragma once

#include <optional>
#include <string_view>

#include "engine/reactive/ready_gate.h"
#include "engine/time/task.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"

namespace plumopal {

/// The profile and the inventory of a run, with their files and their copies at the back-end.
class PlayerData {
 public:
  static constexpr std::string_view PROFILE_NAME = "pdata.json";
  static constexpr std::string_view INVENTORY_NAME = "idata.json";

  /// Takes each record from its file, else from the back-end, else makes a new one. Always ends by opening the gate.
  Routine LoadPlayerData();
  const ReadyGate& Loaded() const { return _loaded; }

  // Only once it is loaded.
  // NOLINTBEGIN(bugprone-unchecked-optional-access): value() throws if asked before, which is the check we want.
  Profile& GetProfile() { return _profile.value(); }
  Inventory& GetInventory() { return _inventory.value(); }
  // NOLINTEND(bugprone-unchecked-optional-access)

  // Both do nothing until it is loaded. A write that fails leaves the former file whole.
  void SaveAndSendProfile() const;
  void SaveAndSendInventory() const;

 private:
  Routine LoadProfile();
  Routine LoadInventory();

  std::optional<Profile> _profile;
  std::optional<Inventory> _inventory;
  ReadyGate _loaded;
};

}  // namespace plumopal
