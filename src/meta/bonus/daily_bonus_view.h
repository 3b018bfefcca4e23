#pragma once

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "core/model/currency_price.h"

namespace plumopal {

class CurrencyView;
class Image;
class Text;

enum class EDayViewState : std::uint8_t { CLAIMED, ACTIVE, INACTIVE };

/// One rung of the daily bonus's ladder in its window: the day, its reward, and whether it is taken, next or to come.
class DailyBonusView final : public Component {
 public:
  struct Setup {
    Ref<Image> bgImage;
    Ref<Image> circleImage;
    Ref<Text> dayNumber;
    Ref<Object> glow;
    /// Shown on a rung that is taken.
    Ref<Object> tick;
    Ref<CurrencyView> currencyIcon;
    Ref<Text> rewardAmountText;
    std::string activeCircle;
    std::string inactiveCircle;
    Color activeBG;
    Color inactiveBG;
    Color activeText;
    Color inactiveText;
  };

  explicit DailyBonusView(Setup setup) : _parts(std::move(setup)) {}

  /// Day 1 is the ladder's first rung.
  void SetDay(int day);
  void Set(MCurrencyPrice reward, EDayViewState state);

 private:
  Setup _parts;
};

}  // namespace plumopal
