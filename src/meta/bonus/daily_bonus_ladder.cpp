/*
 * Derives the bonus's progress from the list of claimed dates alone: its length selects the rung,
 * and an exact text match tells whether a day is taken.
 */
#include "meta/bonus/daily_bonus_ladder.h"

#include <algorithm>

#include "engine/system/application.h"
#include "core/constants/string_constants.h"

namespace plumopal::DailyBonusLadder {

std::string Today() { return Application::Now().ToString(StringConstants::dateFormat); }

bool IsClaimed(const std::vector<std::string>& claims, const std::string& day) {
  return std::ranges::find(claims, day) != claims.end();
}

std::optional<std::size_t> NextRung(std::size_t rungs, const std::vector<std::string>& claims) {
  if (rungs == 0) return std::nullopt;
  return claims.size() < rungs ? claims.size() : 0;
}

void RecordClaim(std::size_t rungs, std::vector<std::string>& claims, const std::string& day) {
  const std::optional<std::size_t> rung = NextRung(rungs, claims);
  if (!rung) return;
  // The first rung begins a round, whatever an outgrown list still holds, and the last one ends it.
  if (*rung == 0 || *rung + 1 == rungs) claims.clear();
  // With 7 rungs, a claim at length 6 clears the list and skips this push, so NextRung then gives
  // 0.
  if (*rung + 1 < rungs) claims.push_back(day);
}

// Integer division drops the remainder: rung 9 with 7 cells gives 9 / 7 * 7 = 7.
std::size_t FirstShown(std::size_t next, std::size_t cells) { return cells == 0 ? 0 : next / cells * cells; }

}  // namespace plumopal::DailyBonusLadder
