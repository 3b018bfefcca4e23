/*
 * Keeps one running sum per currency that take-offs raise and landings lower, so overlapping
 * flights add up.
 */
#include "meta/widgets/money_in_flight.h"

#include <array>

#include "engine/base/run_local.h"

namespace plumopal {
namespace {

RunLocal<std::array<int, 3>> inTheAir;

// A currency beyond the three slots throws here instead of reaching other memory.
int& Tally(ECurrency currency) { return inTheAir->at(static_cast<std::size_t>(currency)); }

}  // namespace

int MoneyInFlight::Of(ECurrency currency) { return Tally(currency); }

void MoneyInFlight::TakeOff(MCurrencyPrice money) { Tally(money.Currency) += money.Value; }

void MoneyInFlight::Land(MCurrencyPrice money) { Tally(money.Currency) -= money.Value; }

}  // namespace plumopal
