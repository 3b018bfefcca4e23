#pragma once

#include "engine/scene/singleton.h"

namespace plumopal {

class FarmTutorialFingers;

/// Leads the player through a first plant: sowing, watering, weeding, a potion and the harvest.
/// The static hooks do nothing unless it is in progress, nor in a step that does not expect them.
class FarmTutorial final : public Singleton<FarmTutorial> {
 public:
  enum class NextExpectedAction {
    START,
    OPEN_SEED_STORE,
    SELECT_SEED_ITEM_IN_STORE,
    PLANT_DRY,
    PLANT_WATERING,
    PLANT_WEED_APPEAR,
    PLANT_WEED_PULL_OUT,
    PLANT_WEED_DIG_OUT,
    OPEN_BUF_STORE,
    SELECT_BUF_ITEM_IN_STORE,
    GROW_UP,
    DIG_OUT_PLANT,
    SELL_PLANT,
    FINISH,
  };
  using enum NextExpectedAction;

  struct Setup {
    Ref<FarmTutorialFingers> fingers;
  };

  explicit FarmTutorial(const Setup& setup) : _fingers(setup.fingers) {}

  void StartTutorial();
  static bool IsInProgress() { return CurrentStep() != START && CurrentStep() != FINISH; }
  /// `START` before it has begun, and outside the farm.
  static NextExpectedAction CurrentStep();

  static void TutorialSeedStoreOpened() { MoveToNextStateIfCurrentStateIs(OPEN_SEED_STORE); }
  static void TutorialStoreSeedItemSelected() { MoveToNextStateIfCurrentStateIs(SELECT_SEED_ITEM_IN_STORE); }
  static void TutorialPlantIsDry() { MoveToNextStateIfCurrentStateIs(PLANT_DRY); }
  static void TutorialPlantWatered() { MoveToNextStateIfCurrentStateIs(PLANT_WATERING); }
  static void TutorialWeedAppear() { MoveToNextStateIfCurrentStateIs(PLANT_WEED_APPEAR); }
  static void TutorialBuffStoreOpened() { MoveToNextStateIfCurrentStateIs(OPEN_BUF_STORE); }
  static void TutorialStoreBuffItemSelected() { MoveToNextStateIfCurrentStateIs(SELECT_BUF_ITEM_IN_STORE); }
  static void PlantSelled() { MoveToNextStateIfCurrentStateIs(SELL_PLANT); }
  /// Goes back a step when nothing was bought.
  static void TutorialStoreJustClosed();
  /// A weed has been lifted out, or let go.
  static void TutorialWeedPulledOut(bool pull);

  static void MoveToNextStateIfCurrentStateIs(NextExpectedAction step);
  /// From whichever step it is in.
  static void ForceMoveToState(NextExpectedAction step);

 private:
  void OnFrame() override;
  void ApplyState(NextExpectedAction step);
  void RunEntryActions();
  void FinishFarmTutorial();

  Ref<FarmTutorialFingers> _fingers;
  NextExpectedAction _tutorialState = START;
  Subscription _shaking;
};

}  // namespace plumopal
