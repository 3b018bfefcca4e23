#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/date_time.h"
#include "engine/reactive/event.h"
#include "engine/scene/singleton.h"

namespace plumopal {

class GeneticFinishDialogScript;
class GeneticInProcessDialogScript;
struct GreenhouseParams;
class Sprite;

/// The persistent owner of the crossing, which goes on while the game is closed. Each change goes straight into the
/// inventory, so that any save holds it.
class GreenhouseManager final : public Singleton<GreenhouseManager> {
 public:
  /// What two seeds give when they make no hybrid.
  static constexpr char GENETIC_FAIL_PLANT_ID[] = "genetic_fail";

  struct Setup {
    Ref<GeneticInProcessDialogScript> geneticInProgressDialog;
    Ref<GeneticFinishDialogScript> geneticFinishDialog;
  };

  explicit GreenhouseManager(const Setup& setup)
      : _geneticInProgressDialog(setup.geneticInProgressDialog), _geneticFinishDialog(setup.geneticFinishDialog) {}

  /// Runs the callback as soon as the manager exists, which is before the saved crossing is restored.
  static void Check(Lifetime& waiter, std::function<void()> callback);
  static bool IsLoad();
  static const Event<>& OnLoadSuccess();

  static int AccessFromLevel();
  static bool HasAccessByLevel();
  static bool IsTutorialCompleted();
  static bool IsTutorialAvailable() { return HasAccessByLevel() && !IsTutorialCompleted(); }
  /// Whether a result waits to be collected.
  static bool HasNotify() { return Instance().GeneticAlreadyFinished(); }

  /// Shows the running crossing, or hands over the finished one, or else goes to the greenhouse.
  void TryOpenGreenhouse();
  void StartGenetics(const std::string& seed0, const std::string& seed1);
  /// Refunds nothing.
  void CancelGenetics();
  /// Gives back what the seed costs the player now.
  static void MakePayBack(const std::string& seedId);

  bool GeneticNowInProcess() const;
  bool GeneticAlreadyFinished() const { return IsStarted() && !GeneticNowInProcess(); }
  int GetCurrentGeneticLengthInSeconds() const;
  DateTime GeneticEndTime() const;
  /// Negative after the end.
  int SecondsLeft() const;
  /// Nothing unless a crossing runs.
  std::optional<DateTime> GetSelectionEndTime() const;

  /// Null for an id that is no seed's.
  static std::shared_ptr<const Sprite> SeedSprite(const std::string& seedId);
  static std::shared_ptr<const Sprite> GetSeed0Sprite() { return SeedSprite(Instance()._seed0); }
  static std::shared_ptr<const Sprite> GetSeed1Sprite() { return SeedSprite(Instance()._seed1); }

 private:
  void OnCreate() override;
  void Restore();
  void SetCrossing(GreenhouseParams crossing);
  bool IsStarted() const { return _geneticStartTime != DateTime::Min(); }
  void FinishGenetics();

  Ref<GeneticInProcessDialogScript> _geneticInProgressDialog;
  Ref<GeneticFinishDialogScript> _geneticFinishDialog;
  std::string _seed0;
  std::string _seed1;
  DateTime _geneticStartTime;
};

}  // namespace plumopal
