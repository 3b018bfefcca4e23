#pragma once

namespace plumopal {

struct DailyReward;

/// Grants the rewards of both task boards and of the daily board's chest. It shows nothing: the caller reports the
/// reward to the analytics and shows the popup.
namespace DailyTaskRewardHandler {

/// Money and experience at once; needs once the needs are loaded, through their priority gate, and clothes once the
/// player's data is loaded. A raise that the gate refuses is not tried again.
void ApplyReward(const DailyReward& reward);

}  // namespace DailyTaskRewardHandler
}  // namespace plumopal
