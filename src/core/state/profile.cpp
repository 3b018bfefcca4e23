/*
 * Keeps the player's level, experience and balances, and converts them to and from the saved
 * record. Whatever changes Xp must then call CheckLevel and CalculateCurrentXp, in that order,
 * because the progress is measured against the level just reached. The balance methods find their
 * currency through BalanceOf, which gives null for an unknown one.
 */
#include "core/state/profile.h"

#include "platform/log.h"
#include "core/model/game_model.h"
#include "core/state/profile_record.h"
#include "core/ui/localization.h"
#include "core/util/saturate.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

constexpr int kCoinsWithoutModel = 100;
constexpr int kCrystalsWithoutModel = 10;
constexpr int kStartTickets = 3;

constexpr int kXpScale = 2800;
/// The levels after this one are twice as long.
constexpr int kLastShortLevel = 10;

/// Null for a number that is no currency.
template <class AnyProfile>
auto BalanceOf(AnyProfile& profile, ECurrency currency) -> decltype(&profile.Currency) {
  // As a template it serves const and mutable profiles alike: a const one yields a pointer through
  // which the balance cannot be changed.
  switch (currency) {
    case ECurrency::NORMAL: return &profile.Currency;
    case ECurrency::PREMIUM: return &profile.PremiumCurrency;
    case ECurrency::TICKET: return &profile.TicketCurrency;
  }
  return nullptr;
}

}  // namespace

Profile::Profile()
    : Currency(GameModel::IsLoaded() ? GameModel::Data().DefaultCoins : kCoinsWithoutModel),
      PremiumCurrency(GameModel::IsLoaded() ? GameModel::Data().DefaultSpecialCoins : kCrystalsWithoutModel),
      TicketCurrency(kStartTickets) {
  CalculateCurrentXp();
}

Profile::Profile(const MProfile& record)
    : Level(record.level),
      Currency(record.currency),
      PremiumCurrency(record.premiumCurrency),
      TicketCurrency(record.ticketCurrency),
      Xp(record.xp),
      DeviceToken(record.deviceToken),
      Bonuses(record.bonuses),
      Country(record.country) {
  for (const std::string& id : record.achievments) Achievments.Add(id);
  for (const auto& [name, count] : record.events) Events.Set(name, count);
  // A record whose experience is past the end of its level gains one level here, and that is
  // reported as a level-up too. The saved levelXp is not read but worked out anew.
  CheckLevel();
  CalculateCurrentXp();
}

MProfile::MProfile(const Profile& profile)
    : level(profile.Level.Value()),
      currency(profile.Currency.Value()),
      premiumCurrency(profile.PremiumCurrency.Value()),
      ticketCurrency(profile.TicketCurrency.Value()),
      xp(profile.Xp.Value()),
      levelXp(profile.LevelXp.Value()),
      bonuses(profile.Bonuses),
      achievments(profile.Achievments.Items()),
      events(profile.Events.begin(), profile.Events.end()),
      deviceToken(profile.DeviceToken),
      country(profile.Country) {}

int Profile::GetLevelXp(int level) {
  // Level 1 starts where level 0 ends, at 1. That is why a new player with no experience has (0 -
  // 1) / (560 - 1), a little below 0.
  if (level < 1) return 1;
  // The rounding of single precision is part of the rule: level 12 ends at 4199.
  const auto base = static_cast<std::int64_t>((static_cast<float>(level - 2) * 0.1f + 0.3f) * kXpScale);
  const std::int64_t longLevels = std::max(level - kLastShortLevel, 0);
  // Past level 10 each level adds about 280 here on top of the 280 by which the base grows. Level
  // 12 has two long levels: 3639 + 560 = 4199.
  const auto extra = static_cast<std::int64_t>(static_cast<float>(longLevels * kXpScale) * 0.1f);
  return Saturate(base + extra);
}

void Profile::AddXp(int amount) {
  if (amount <= 0) return;
  Xp.Set(SaturatingAdd(Xp.Value(), amount));
  CheckLevel();
  CalculateCurrentXp();
}

void Profile::LevelHack() {
  // One point beyond the end, because CheckLevel does not raise the level at the end itself.
  Xp.Set(SaturatingAdd(GetLevelXp(Level.Value()), 1));
  CheckLevel();
  CalculateCurrentXp();
}

void Profile::CheckLevel() {
  // With 560 points level 1 is full but not over; 561 make it level 2. There is no loop: from 500
  // points, adding 1000 gives level 2, though that ends at 840. The next call of AddXp raises the
  // level again.
  if (Xp.Value() <= GetLevelXp(Level.Value())) return;
  const int reached = Level.Value() + 1;
  Level.Set(reached);
  AnalyticsManager::LevelUp(reached);
}

void Profile::CalculateCurrentXp() {
  const std::int64_t start = GetLevelXp(SaturatingAdd(Level.Value(), -1));
  const std::int64_t length = GetLevelXp(Level.Value()) - start;
  // At level 2, 700 points give (700 - 560) / 280 = 0.5. The length is 0 when both ends are equal,
  // as for a level below 1 or where both have stopped at the top of the range.
  LevelXp.Set(length == 0 ? 0 : static_cast<float>(Xp.Value() - start) / static_cast<float>(length));
}

const Observable<int>& Profile::Balance(ECurrency currency) const { return *BalanceOf(*this, currency); }

bool Profile::IsEnoughtMoney(ECurrency currency, int price) const {
  const Observable<int>* balance = BalanceOf(*this, currency);
  return balance && balance->Value() >= price;
}

bool Profile::Buy(ECurrency currency, int price) {
  // This also turns away an unknown currency, so the pointer below is never null.
  if (!IsEnoughtMoney(currency, price)) return false;
  Observable<int>& balance = *BalanceOf(*this, currency);
  balance.Set(Saturate(std::int64_t{balance.Value()} - price));
  return true;
}

void Profile::AddCurrency(int value, ECurrency currency) {
  if (Observable<int>* balance = BalanceOf(*this, currency)) balance->Set(SaturatingAdd(balance->Value(), value));
}

void Profile::AddCoinsIfNotEnough(ECurrency currency, int target) {
  if (Observable<int>* balance = BalanceOf(*this, currency)) balance->Set(std::max(balance->Value(), target));
}

void Profile::UpdateCountryCode(std::string code) {
  Log::Info("Country code is updated to {}", code);
  Country = std::move(code);
}

std::string Profile::Locale() { return std::string(Localization::CurrentId()); }

}  // namespace plumopal
