#include "scenes/kit/flight.h"

#include "engine/base/random.h"
#include "engine/time/time.h"
#include "meta/widgets/money_in_flight.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

constexpr float kSeconds = 0.8f;
constexpr float kSecondsApart = 0.06f;
/// How far a picture strays before it turns to its goal, in canvas units.
constexpr float kToss = 380;

class Flyer final : public Component {
 public:
  Flyer(Object& goal, Vec2 toss, float seconds, MCurrencyPrice share)
      : _goal(goal), _toss(toss), _seconds(seconds), _share(share) {}

 private:
  void OnEnable() override { MoneyInFlight::TakeOff(_share); }
  // A flight that stops before its end, with the overlay that carries it, hands its share over all the same.
  void OnDisable() override { Arrive(); }

  void OnFrame() override {
    _progress += Time::Delta(Time::Base::Real) / _seconds;
    if (_progress >= 1 || !_goal) return Arrive();
    const Vec2 goal = Vec2(Owner().Parent()->ToLocal(_goal->Position()));
    const float pull = _progress * _progress * _progress;
    Element::Of(Owner()).SetOffset(_toss * (_progress * (1 - _progress) * 2) + goal * pull);
    Owner().SetLocalScale(Vec3(Lerp(1.0f, 0.5f, pull)));
  }

  void Arrive() {
    if (_hasArrived) return;
    _hasArrived = true;
    MoneyInFlight::Land(_share);
    Owner().Destroy();
  }

  Ref<Object> _goal;
  Vec2 _toss;
  float _seconds;
  MCurrencyPrice _share;
  float _progress = 0;
  bool _hasArrived = false;
};

}  // namespace

void SendFlying(UiParent parent, const std::shared_ptr<const Sprite>& picture, int count, float size, Object& goal) {
  SendMoneyFlying(parent, picture, MCurrencyPrice::Free(), count, size, goal);
}

void SendMoneyFlying(UiParent parent, const std::shared_ptr<const Sprite>& picture, MCurrencyPrice money, int count,
                     float size, Object& goal) {
  Random chance = Random::Shared().Fork();
  for (int i = 0; i < count; ++i) {
    Image& image = AddImage(parent, "flyer", Sized(Vec2(size)), Icon(""));
    image.SetSprite(picture);
    const Vec2 toss{chance.Range(-kToss, kToss), chance.Range(-kToss, kToss / 2)};
    // The first pictures carry the remainder, so that the shares add up to the money.
    const MCurrencyPrice share{money.Currency, money.Value / count + (i < money.Value % count ? 1 : 0)};
    image.Owner().Add<Flyer>(goal, toss, kSeconds + static_cast<float>(i) * kSecondsApart, share);
  }
}

}  // namespace plumopal
