/*
 * Turns a sector's view to its place on the wheel and fills in the amount and picture by the kind
 * of prize.
 */
#include "meta/wheel/wheel_reward_sector.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plumopal {

void WheelRewardSector::SetReward(int number, WheelRewardType type, float rotation) {
  Owner().SetLocalRotation(FromEuler({0, 0, -rotation}));
  const bool isJackpot = type == WheelRewardType::JACKPOT;
  _number->SetValue(isJackpot ? "" : std::to_string(number));
  // Set both ways, so that a sector that held the jackpot before gets its picture back with the
  // next prize.
  _picture->Owner().SetActive(!isJackpot);
  if (isJackpot) return;
  _picture->SetSprite(type == WheelRewardType::COIN      ? _rewardCoin
                      : type == WheelRewardType::CRYSTAL ? _rewardCryst
                                                         : _rewardTicket);
}

}  // namespace plumopal
