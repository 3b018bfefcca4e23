#pragma once

// The templates of the windows that last for the whole run.
namespace plumopal {

class Object;

void BuildAdsWindow(Object& window);
void BuildWarningWindow(Object& window);
void BuildBuyRejectWindow(Object& window);
void BuildDailyBonusWindow(Object& window);
void BuildInstantSleepWindow(Object& window);
void BuildLevelUpWindow(Object& window);

}  // namespace plumopal
