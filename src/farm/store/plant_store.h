#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/object.h"
#include "farm/store/store_button.h"

namespace plumopal {

class Animator;
class GardenBed;
class MSeedItem;
enum class BufType;

/// The panel that sells one thing at each opening, a seed or a potion, for the bed that it was opened for.
/// The heads-up display opens and closes it, so as to make room for it.
class PlantStore final : public Component {
 public:
  enum class StoreType { PLANT_SEEDS_WITH_HYBRIDS, PLANT_SEEDS_ONLY, BUFS };

  static constexpr char OPEN_STORE_STATE_NAME[] = "OpenState";
  static constexpr char CLOSE_STORE_STATE_NAME[] = "CloseState";

  struct Setup {
    /// Has those two states, and may pass through others on its way to the second.
    Ref<Animator> animator;
    Ref<Object> tradesContainer;
    /// Fills the screen behind the panel.
    Ref<Button> exitButton;
    /// Makes a `StoreButton`.
    Template storeButton;
  };

  explicit PlantStore(Setup setup);

  /// False while it is not fully closed, or when it has nothing to offer.
  bool OpenStore(StoreType type, GardenBed& bed);
  /// False unless it was open.
  bool CloseStore();

  static int GetHybridSeedsCount();

  /// Until the panel has slid out of sight.
  Observable<bool> isOpen;
  /// The trade's price has been paid, or could not be and no other way is offered.
  Event<> OnBought;
  Event<> OnRefused;

 private:
  using Action = std::function<void()>;

  void OnCreate() override;
  void OnFrame() override;

  StoreButton& AddButton(std::string name, StoreButton::Trade trade);
  StoreButton::Trade SeedTrade(const MSeedItem& seed);
  StoreButton::Trade PotionTrade(BufType type);
  void AddSeedButtons();
  void ShowTutorialTrade(StoreType type);
  void ShowSeeds(bool withHybrids);
  bool ShowPotions();

  // plant_store_purchases.cpp
  bool IsSelling() const;
  /// Pays and delivers. False, and nothing has happened, when the money is short.
  bool Pay(MCurrencyPrice price, const Action& deliver);
  /// A player who is short of coins is offered the value of `forcePrice` in crystals.
  void Buy(const std::string& id, MCurrencyPrice price, MCurrencyPrice forcePrice, const Action& deliver);
  Action Offer(MCurrencyPrice price, Action deliver);
  void BuySeed(const MSeedItem& seed);
  void BuySeedEarly(const MSeedItem& seed);
  void BuyPotion(BufType type);
  void TakeHybrid();
  void SetSeedToCurrentGardenBed(const std::string& seedId);
  void SetBufToCurrentGardenBed(BufType type);

  Ref<Animator> _animator;
  Ref<Object> _tradesContainer;
  Ref<Button> _exitButton;
  Template _storeButton;

  std::map<BufType, Ref<StoreButton>> _bufsButtons;
  std::vector<Ref<StoreButton>> _seedsButtons;
  Ref<StoreButton> _hybridsButton;
  Ref<StoreButton> _tutorialSeed;
  Ref<StoreButton> _tutorialBuff;
  Ref<GardenBed> _currentGardenBed;
  bool _somethingAlreadyPurchased = false;
};

}  // namespace plumopal
