#pragma once

#include <array>

#include "engine/reactive/observable.h"
#include "engine/scene/object.h"

namespace plumopal {

class Weed;

/// Shows a bed's "has a weed" as one to three weeds, and says when the last of them is in the basket.
class WeedManager final : public Component {
 public:
  struct Setup {
    Ref<Weed> weedLeft;
    Ref<Weed> weedCenter;
    Ref<Weed> weedRight;
  };

  explicit WeedManager(const Setup& setup) : _weeds{setup.weedLeft, setup.weedCenter, setup.weedRight} {}

  void UpdateState(bool hasWeed, bool hasPlant, bool plantGrowUp);
  bool SomewhereHasWeed() const;
  /// Left, centre and right.
  const std::array<Ref<Weed>, 3>& AllWeed() const { return _weeds; }

  Observable<bool> someWeedPulledOut;
  Event<> allWeedDigOut;

 private:
  void OnCreate() override;
  void ShowSomeWeed();
  void HideAllWeed();
  void UpdateSomePulledOutVariable();

  std::array<Ref<Weed>, 3> _weeds;
};

}  // namespace plumopal
