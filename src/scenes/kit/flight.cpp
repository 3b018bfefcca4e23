#include "scenes/kit/flight.h"

#include "engine/base/random.h"
#include "engine/time/time.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

constexpr float kSeconds = 0.8f;
constexpr float kSecondsApart = 0.06f;
/// How far a picture strays before it turns to its goal, in canvas units.
constexpr float kToss = 380;

class Flyer final : public Component {
 public:
  Flyer(Object& goal, Vec2 toss, float seconds) : _goal(goal), _toss(toss), _seconds(seconds) {}

 private:
  void OnFrame() override {
    _progress += Time::Delta(Time::Base::Real) / _seconds;
    if (_progress >= 1 || !_goal) return Owner().Destroy();
    const Vec2 goal = Vec2(Owner().Parent()->ToLocal(_goal->Position()));
    const float pull = _progress * _progress * _progress;
    Element::Of(Owner()).SetOffset(_toss * (_progress * (1 - _progress) * 2) + goal * pull);
    Owner().SetLocalScale(Vec3(Lerp(1.0f, 0.5f, pull)));
  }

  Ref<Object> _goal;
  Vec2 _toss;
  float _seconds;
  float _progress = 0;
};

}  // namespace

void SendFlying(UiParent parent, const std::shared_ptr<const Sprite>& picture, int count, float size, Object& goal) {
  Random chance = Random::Shared().Fork();
  for (int i = 0; i < count; ++i) {
    Image& image = AddImage(parent, "flyer", Sized(Vec2(size)), Icon(""));
    image.SetSprite(picture);
    const Vec2 toss{chance.Range(-kToss, kToss), chance.Range(-kToss, kToss / 2)};
    image.Owner().Add<Flyer>(goal, toss, kSeconds + static_cast<float>(i) * kSecondsApart);
  }
}

}  // namespace plumopal
