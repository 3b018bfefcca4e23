#include "core/state/player_data.h"

#include <tuple>

#include "platform/folder.h"
#include "platform/log.h"
#include "engine/system/application.h"
#include "core/state/client.h"
#include "core/state/serializer.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

platform::DataFolder& Folder() { return Application::Platform().data; }

template <class Record>
std::optional<Record> Load(std::string_view fileName) {
  if (!Folder().Exists(fileName)) {
    Log::Info("{} is not exist!", fileName);
    return std::nullopt;
  }
  const std::optional<std::string> text = Folder().Read(fileName);
  if (text && text->empty()) {
    Log::Info("{} is empty!", fileName);
    return std::nullopt;
  }
  // A file that cannot be read is reported like one that cannot be parsed.
  std::optional<Record> record = Serializer::Deserialize<Record>(text.value_or(""));
  if (!record) Folder().SetAside(fileName);
  return record;
}

}  // namespace

Routine PlayerData::LoadPlayerData() {
  co_await LoadProfile();
  co_await LoadInventory();
  const std::string country = co_await Client::GetCountryFromServer();
  if (!country.empty()) _profile->UpdateCountryCode(country);  // NOLINT(bugprone-unchecked-optional-access): loaded
  _loaded.Open();
}

Routine PlayerData::LoadProfile() {
  std::optional<MProfile> record = Load<MProfile>(PROFILE_NAME);
  if (!record) {
    Log::Info("Can't find local player profile.");
    record = co_await Client::GetProfileFromServer();
  }
  if (!record) {
    _profile.emplace();
    co_return;
  }
  _profile.emplace(*record);
  _profile->index = co_await Client::GetIndexFromServer();
}

Routine PlayerData::LoadInventory() {
  std::optional<MInventory> record = Load<MInventory>(INVENTORY_NAME);
  if (!record) record = co_await Client::GetInventoryFromServer();
  _inventory.emplace(record.value_or(MInventory()));
}

void PlayerData::SaveAndSendProfile() const {
  if (!_loaded.IsOpen()) return;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): both are there once the gate is open.
  const std::string text = Serializer::Serialize(MProfile(*_profile));
  Client::SendProfileToServer(text);
  if (Folder().Replace(PROFILE_NAME, text)) AnalyticsManager::SendUserProperties();
}

void PlayerData::SaveAndSendInventory() const {
  if (!_loaded.IsOpen()) return;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): both are there once the gate is open.
  const std::string text = Serializer::Serialize(MInventory(*_inventory));
  Client::SendInventoryToServer(text);
  // The folder logs a failure, and the next save tries again.
  std::ignore = Folder().Replace(INVENTORY_NAME, text);
}

}  // namespace plumopal
