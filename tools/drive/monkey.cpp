#include "drive/monkey.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/system/application.h"
#include "engine/time/time.h"
#include "drive/driver.h"
#include "drive/targets.h"

namespace plumopal::drive {
namespace {

/// Mostly something that takes a press, now and then anywhere.
std::string SomePlace(Random& chance, float targetShare) {
  const std::vector<Target> targets = ListTargets();
  Vec2 point = Application::ScreenSize() * Vec2{chance.Value(), chance.Value()};
  if (!targets.empty() && chance.Value() < targetShare) point = chance.Pick(targets).center;
  return fmt::format("{},{}", point.x, point.y);
}

/// Returns the seconds away.
double TakeATrip(Driver& driver) {
  // From a second to more than a day, short trips being as likely as long ones.
  const double seconds = std::pow(10.0, driver.Chance().Range(0.0f, 5.0f));
  driver.Background();
  driver.Foreground(seconds);
  return seconds;
}

}  // namespace

RandomPlay PlayAtRandom(Driver& driver, double seconds) {
  Random& chance = driver.Chance();
  RandomPlay play;
  const double start = Time::Now(Time::Base::Real);
  const double end = start + seconds;
  driver.Foreground();
  while (!Time::HasReached(end, Time::Base::Real)) {
    const int roll = chance.Range(0, 100);
    if (roll < 60) {
      driver.Tap(SomePlace(chance, 0.85f));
    } else if (roll < 85) {
      const std::string from = SomePlace(chance, 0.7f);
      const std::string to = SomePlace(chance, 0.5f);
      driver.Drag(from, to, chance.Range(0.05f, 1.0f));
    } else if (roll < 98) {
      driver.Wait(chance.Range(0.5f, 4.0f));
    } else {
      play.away += TakeATrip(driver);
    }
    driver.Wait(chance.Range(0.0f, 0.4f));
  }
  play.played = Time::Now(Time::Base::Real) - start;
  return play;
}

}  // namespace plumopal::drive
