#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The daily bonus's ladder. Each claim of the present round is a date text in `Profile.Bonuses`, so the length of
// that list is the next rung, however many days were missed in between.
namespace plumopal::DailyBonusLadder {

/// Today's local date as the claims keep it.
std::string Today();
bool IsClaimed(const std::vector<std::string>& claims, const std::string& day);

/// Nothing when no rung is configured. Claims that have outgrown the ladder, as those saved under a longer one may
/// have, start a new round at the first rung.
std::optional<std::size_t> NextRung(std::size_t rungs, const std::vector<std::string>& claims);
/// Records a claim of the next rung on that day. The last rung's claim empties the list instead and leaves the day
/// unrecorded, so a new round can be claimed at once.
void RecordClaim(std::size_t rungs, std::vector<std::string>& claims, const std::string& day);

/// The first rung shown by a row of `cells`: the ladder is shown a page of cells at a time, the page that holds the
/// next rung.
std::size_t FirstShown(std::size_t next, std::size_t cells);

}  // namespace plumopal::DailyBonusLadder
