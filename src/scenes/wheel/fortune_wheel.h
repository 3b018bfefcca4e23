#pragma once

namespace plumopal {

class FortuneWheelHandler;
class FortuneWheelRewardWindowHandler;
class Object;

/// The living room's wheel of prizes, in a window of its own that starts hidden.
FortuneWheelHandler& AddFortuneWheel(Object& scene);

// Its parts, one file each.

/// Pops over the wheel when a spin lands, with the prize, rays and confetti; the prize flies into the wallet.
FortuneWheelRewardWindowHandler& AddPrizeWindow(Object& window, Object& wallet);

}  // namespace plumopal
