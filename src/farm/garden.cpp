/*
 * Runs the farm scene: at the start it ties the button canvas and the bed locks to their sources,
 * then either starts the tutorial or restores the beds and begins to save them. Restoring must
 * come before saving, because StartSaving writes the beds at once and would replace the stored
 * records with empty beds. After the tutorial, TakeOverFromTutorial merges those records with the
 * beds in the scene and then joins the same saving path. From there a change to one bed rewrites
 * the records of all.
 */
#include "farm/garden.h"

#include "platform/log.h"
#include "engine/physics/collider.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/beds/button_canvas_script.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/beds/garden_bed_ui_buttons.h"
#include "farm/beds/leafs_particle_script.h"
#include "farm/store/plant_store.h"
#include "farm/tools/watering_pot.h"
#include "farm/tutorial/farm_tutorial.h"
#include "meta/hud/main_ui.h"
#include "meta/level_up/level_up_handler.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

using Record = GardenbedConfig::AllParams;

constexpr float kMusicVolume = -20;

/// One for each bed, or none at all.
std::vector<Record> SavedBeds() {
  // This is a copy, so a bed cleared below reaches the inventory only when SaveGarden next writes.
  std::vector<Record> records = GameManager::Inventory().BedParams;
  // Callers match records to beds by index, so a list of any other length counts as no save.
  if (records.size() != FarmManager::GARDEN_BED_COUNT) return {};
  for (Record& record : records) {
    const std::string plantId = record.plantParams.plantId;
    if (plantId.empty() || GameModel::HasPlantId(plantId)) continue;
    Log::Warning("The saved plant {} is no longer in the configuration; its bed is cleared", plantId);
    // The record passes through the bed's own rules, so it ends up just as if the player had dug
    // the plant out.
    GardenBedDynamicInfo bed;
    bed.LoadFromParams(record);
    bed.DigOutPlant();
    record = bed.GetSaveParams();
  }
  return records;
}

bool IsPlanted(const Record& record) { return !record.plantParams.plantId.empty(); }

int AccessLevel(std::size_t bed) { return GameModel::Data().GardenBedAccessLevels.at(bed); }

}  // namespace

Garden::Garden(const Setup& setup)
    : store(setup.store),
      sellDialog(setup.sellDialog),
      wateringPot(setup.wateringPot),
      plantBasket(setup.plantBasket),
      buttonCanvas(setup.buttonCanvas),
      _beds(setup.beds),
      _basketCollider(setup.basketCollider),
      _basketLeafEffect(setup.basketLeafEffect),
      _tutorial(setup.tutorial) {}

void Garden::OnCreate() {
  if (!BecomeInstance()) return;
  NeedsManager::OnNeedsNotifyOnFarm().Subscribe(*this, MainUi::ShowNeedsWarning);
  SoundManager::PlayMusic("Music/farm", kMusicVolume);
}

void Garden::OnStart() {
  buttonCanvas->HideWhile(store->isOpen);
  buttonCanvas->HideWhile(wateringPot->isTaken);
  for (const Ref<FarmGardenBed>& bed : _beds) buttonCanvas->HideWhile(bed->somePlantPulledOut);
  GameManager::Profile().Level.Subscribe(*this, [this](int level) { SetGardenBedLocks(level); });
  // Leaving here keeps the stored records untouched while the tutorial plays on empty beds.
  if (!FarmManager::IsTutorialCompleted()) return _tutorial->StartTutorial();
  LoadGarden();
  StartSaving();
  GameManager::ShowMainUi();
}

void Garden::OnDestroy() { SoundManager::StopMusic(); }

void Garden::LoadGarden() {
  const std::vector<Record> records = SavedBeds();
  if (records.empty()) return;
  for (std::size_t i = 0; i < _beds.size(); ++i) _beds[i]->RestoreFarmGardenBedParams(records[i]);
  // The seed comes after the restore, since GetFreeBed looks at the beds themselves, and before
  // StartSaving, whose first save then includes it.
  PlantFreeSeed();
}

// A saved plant replaces a tutorial plant in the same bed. If bed 0 holds a tutorial plant and its
// record is empty, the tutorial plant stays. The records must be read before StartSaving
// overwrites them.
void Garden::TakeOverFromTutorial() {
  LockAllWeed(false);
  const std::vector<Record> records = SavedBeds();
  for (std::size_t i = 0; i < records.size(); ++i) {
    // An empty saved bed may still hold a sprinkler, but gives way to a plant left from the tutorial.
    if (IsPlanted(records[i]) || !_beds[i]->HasPlant()) _beds[i]->RestoreFarmGardenBedParams(records[i]);
  }
  StartSaving();
}

void Garden::PlantFreeSeed() {
  const MPlantItem* gift = GameModel::GetPlantItem(LevelUpHandler::FreeSeed());
  FarmGardenBed* bed = GetFreeBed();
  // The gift is used up only after it is in a bed; when there is no usable gift or no free bed,
  // nothing changes.
  if (!gift || !gift->SeedItem() || !bed) return;
  bed->SetSeed(gift->GetSeedId());
  LevelUpHandler::UseUpFreeSeed();
}

// Takes the first match in bed order, by the same level rule as SetGardenBedLocks.
FarmGardenBed* Garden::GetFreeBed() const {
  const int level = GameManager::Profile().Level.Value();
  for (std::size_t i = 0; i < _beds.size(); ++i) {
    if (!IsPlanted(_beds[i]->GetGardenBedParams()) && AccessLevel(i) <= level) return _beds[i].Get();
  }
  return nullptr;
}

// The first save brings the inventory in line even if no bed changes afterwards.
void Garden::StartSaving() {
  SaveGarden();
  for (const Ref<FarmGardenBed>& bed : _beds) bed->OnChanged.Subscribe(*this, [this] { SaveGarden(); });
}

// Refills the list in the order of the beds, which loading relies on, and so also restores its
// expected length.
void Garden::SaveGarden() const {
  std::vector<Record>& records = GameManager::Inventory().BedParams;
  records.clear();
  for (const Ref<FarmGardenBed>& bed : _beds) records.push_back(bed->GetGardenBedParams());
}

// Reaching the access level is enough: a bed with access level 5 is locked at level 4 and open at
// 5.
void Garden::SetGardenBedLocks(int level) {
  for (std::size_t i = 0; i < _beds.size(); ++i) {
    GardenBedUiButtons& buttons = *_beds[i]->buttons;
    level < AccessLevel(i) ? buttons.SetLockWithLevel(AccessLevel(i)) : buttons.Unlock();
  }
}

bool Garden::IsBasketOn(const Ray& ray) const { return _basketCollider->RayCast(ray).has_value(); }

void Garden::PlayBasketEffect() {
  _basketLeafEffect->PlayLeafEffect();
  plantBasket->Shake();
}

void Garden::PlayBounceOnAllAddButtons() {
  for (const Ref<FarmGardenBed>& bed : _beds) bed->PlayBounceOnAddButton();
}

void Garden::SetAllPlantTapsEnabled(bool enable) {
  for (const Ref<FarmGardenBed>& bed : _beds) bed->SetCanBeTapped(enable);
}

void Garden::ShowWeedIn5Seconds() {
  for (const Ref<FarmGardenBed>& bed : _beds) bed->ShowWeedIn5Seconds();
}

void Garden::LockAllWeed(bool locked) {
  for (const Ref<FarmGardenBed>& bed : _beds) bed->SetLockWeed(locked);
}

void Garden::PlayPlantDigOutSound() { SoundManager::PlaySfxSecondary("Sounds/Farm/dig_out"); }
void Garden::PlayBasketSound() { SoundManager::PlaySfxSecondary("Sounds/Farm/to_basket"); }
void Garden::PlayLeafsNoise() { SoundManager::PlaySfx("Sounds/Farm/pull_out"); }
void Garden::PlayStretchSound() { SoundManager::PlaySfx("Sounds/Farm/stretch"); }
void Garden::PlayWeedSound() { SoundManager::PlaySfxSecondary("Sounds/Farm/weeds"); }
void Garden::PlayGrownSound() { SoundManager::PlaySfxSecondary("Sounds/Farm/grown"); }

}  // namespace plumopal
