#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "core/model/currency_price.h"

namespace plumopal {

struct MProfile;

/// The live state of the player. Balances and experience stop at the ends of their range.
class Profile {
 public:
  /// A new player.
  Profile();
  explicit Profile(const MProfile& record);

  /// The total experience at which the level ends.
  static int GetLevelXp(int level);

  /// Raises the level by one at most, however much is added. An amount of 0 or less changes nothing.
  void AddXp(int amount);
  /// Jumps to the next level, for development builds.
  void LevelHack();

  /// For one of the three named currencies.
  const Observable<int>& Balance(ECurrency currency) const;
  bool IsEnoughtMoney(ECurrency currency, int price) const;
  bool IsEnoughtMoney(MCurrencyPrice price) const { return IsEnoughtMoney(price.Currency, price.Value); }
  /// False, and nothing is spent, when the balance does not cover the price.
  bool Buy(ECurrency currency, int price);
  bool Buy(MCurrencyPrice price) { return Buy(price.Currency, price.Value); }
  /// A negative value may take the balance below zero.
  void AddCurrency(int value, ECurrency currency);
  void AddCurrency(MCurrencyPrice price) { AddCurrency(price.Value, price.Currency); }
  /// Raises a lower balance to the target.
  void AddCoinsIfNotEnough(ECurrency currency, int target);

  void UpdateCountryCode(std::string code);
  /// The id of the current language.
  static std::string Locale();

  /// The player's number at the back-end. Never saved.
  std::optional<std::string> index;
  Observable<int> Level{1};
  // Coins, crystals and tickets.
  Observable<int> Currency;
  Observable<int> PremiumCurrency;
  Observable<int> TicketCurrency;
  /// All experience ever earned.
  Observable<int> Xp;
  /// The progress inside the level: 0 to 1, but a little below 0 for a new player and above 1 while a level is owed.
  Observable<double> LevelXp;
  /// The ids of the achievements taken.
  ObservableList<std::string> Achievments;
  /// How often each game event has happened.
  ObservableMap<std::string, int> Events;
  /// For push messages.
  std::optional<std::string> DeviceToken;
  /// The daily bonuses claimed.
  std::vector<std::string> Bonuses;
  std::optional<std::string> Country;

 private:
  void CheckLevel();
  void CalculateCurrentXp();
};

}  // namespace plumopal
