#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumopal {

class Profile;

/// What pdata.json holds. The fields are its keys, in its order.
struct MProfile {
  MProfile() = default;
  explicit MProfile(const Profile& profile);

  int level = 0;
  int currency = 0;
  int premiumCurrency = 0;
  int ticketCurrency = 0;
  int xp = 0;
  /// Only for the back-end: loading works it out afresh.
  double levelXp = 0;
  std::vector<std::string> bonuses;
  std::vector<std::string> achievments;
  std::vector<std::pair<std::string, int>> events;
  std::optional<std::string> deviceToken;
  std::optional<std::string> country;
};

}  // namespace plumopal
