/*
 * Throws a burst of confetti from a point. ThrowConfetti makes the scraps with random looks and
 * speeds, and each then flies, fades and destroys itself without being tracked by the caller.
 */
#include "scenes/kit/confetti.h"

#include <array>
#include <cmath>

#include "engine/base/random.h"
#include "engine/time/time.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

constexpr std::array kColors{Color::Hex(0xFFD05C), Color::Hex(0xFF86A6), Color::Hex(0x8DF2DA),
                             Color::Hex(0x8FD3F7), Color::Hex(0xC283EA), Color::Hex(0xFFF5E2)};
// Listed twice so that plain scraps are picked twice as often as stars.
constexpr std::array kShapes{"Particles/confetti", "Particles/confetti", "Particles/star"};

class Scrap final : public Component {
 public:
  Scrap(Vec2 velocity, float spin, float life) : _velocity(velocity), _spin(spin), _life(life) {}

 private:
  void OnFrame() override {
    constexpr float kGravity = 700;
    constexpr float kDrag = 2.2f;
    constexpr float kFadeSeconds = 0.4f;
    const float delta = Time::Delta(Time::Base::Real);
    // The exponential keeps the drag steady across frame rates. Falling speed settles near 700 /
    // 2.2, about 318 a second.
    _velocity = (_velocity - Vec2(0, kGravity * delta)) * std::exp(-kDrag * delta);
    _life -= delta;
    Element& box = Element::Of(Owner());
    box.SetOffset(box.Offset() + _velocity * delta);
    // Stays at 1 or more until the last 0.4 seconds, then fades: with 0.2 left it is 0.5.
    box.SetAlpha(_life / kFadeSeconds);
    // Turns by the time left, so each scrap comes to rest upright as it vanishes.
    Owner().SetLocalRotation(FromEuler({0, 0, _spin * _life}));
    if (_life <= 0) Owner().Destroy();
  }

  // A window that closes early must not show the rest of the fall the next time.
  void OnDisable() override { Owner().Destroy(); }

  Vec2 _velocity;
  float _spin;
  float _life;
};

}  // namespace

void ThrowConfetti(UiParent parent, int count, float speed) {
  Random chance = Random::Shared().Fork();
  for (int i = 0; i < count; ++i) {
    Image::Setup look = Icon(chance.Pick(kShapes));
    look.color = chance.Pick(kColors);
    // From -18 to 198 degrees: upwards and to the sides, a little below level.
    const float angle = chance.Range(-0.1f * kPi, 1.1f * kPi);
    const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * (speed * chance.Range(0.3f, 1.0f));
    const float spin = chance.Range(-400.0f, 400.0f);
    const float life = chance.Range(1.0f, 2.2f);
    AddImage(parent, "scrap", Sized(Vec2(chance.Range(22.0f, 42.0f))), look).Owner().Add<Scrap>(velocity, spin, life);
  }
}

}  // namespace plumopal
