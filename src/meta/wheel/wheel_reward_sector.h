#pragma once

#include <string>

#include "engine/scene/object.h"
#include "meta/wheel/wheel_reward.h"

namespace plumopal {

class Image;
class Text;

/// The amount and the picture of the prize laid on one sector of the wheel, turning with it.
class WheelRewardSector final : public Component {
 public:
  struct Setup {
    Ref<Text> number;
    Ref<Image> picture;
    std::string rewardCoin;
    std::string rewardCryst;
    std::string rewardTicket;
  };

  explicit WheelRewardSector(Setup setup)
      : _number(setup.number),
        _picture(setup.picture),
        _rewardCoin(std::move(setup.rewardCoin)),
        _rewardCryst(std::move(setup.rewardCryst)),
        _rewardTicket(std::move(setup.rewardTicket)) {}

  /// Turns the view onto the sector that `rotation` brings under the marker. The jackpot's sector is drawn on the
  /// wheel itself, so it gets neither a number nor a picture.
  void SetReward(int number, WheelRewardType type, float rotation);

 private:
  Ref<Text> _number;
  Ref<Image> _picture;
  std::string _rewardCoin;
  std::string _rewardCryst;
  std::string _rewardTicket;
};

}  // namespace plumopal
