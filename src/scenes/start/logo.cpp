/*
 * Lays out the logo's letters on an arch and moves them. AddLogo gives each picture its place and
 * tilt, then a BouncingLetter that works out a new offset and squash from the clock in each frame.
 * The letter's index delays both its wave and its fall, so the motion runs from left to right.
 */
#include "scenes/start/logo.h"

#include <cmath>

#include "engine/time/time.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

struct Letter {
  const char* sprite;
  float x;
};

constexpr Letter kLetters[] = {{"capital_p", -365}, {"l", -272}, {"u", -178}, {"m", -44},
                               {"opal", 100},       {"p", 220},  {"a", 336},  {"last_l", 428}};
/// Of the row of letters, which is not quite centred on 0.
constexpr float kMiddle = 20;
constexpr float kScale = 0.9f;
constexpr Vec2 kLetterSize = Vec2(220, 310) * kScale;
/// The letters stand on an arch, and lean with it.
constexpr float kArchRadius = 2600;

constexpr float kDropStagger = 0.055f;
constexpr float kDropSeconds = 0.2f;
constexpr float kDropHeight = 300;

class BouncingLetter final : public Component {
 public:
  BouncingLetter(int index, bool dropsIn) : _index(static_cast<float>(index)), _dropsIn(dropsIn) {}

 private:
  void OnCreate() override {
    // The place must be set before this component is added, as each frame's offset starts from it.
    _home = Element::Of(Owner()).Offset();
    _landsAt = Time::Now(Time::Base::Real) + _index * kDropStagger + kDropSeconds;
  }

  // The wave follows the run's clock, so it goes on unbroken from one scene's logo to the next one's.
  void OnFrame() override {
    const double now = Time::Now(Time::Base::Real);
    const auto wave = static_cast<float>(std::sin(now * 4 - _index * 0.8));
    float lift = 5 * wave;
    float stretch = 0.025f * wave;

    const auto sinceLanding = static_cast<float>(now - _landsAt);
    if (_dropsIn && sinceLanding < 0) {
      // The time is negative here, so this raises the letter, by 1500 units for each second still
      // to go; the last one, with 0.585 seconds to go, starts 877.5 up.
      lift -= kDropHeight * sinceLanding / kDropSeconds;
      stretch += 0.2f;
    } else if (_dropsIn) {
      // A squash that swings back and forth and fades to about 3% after half a second.
      stretch -= 0.45f * std::exp(-7 * sinceLanding) * std::sin(22 * sinceLanding);
    }
    Element& box = Element::Of(Owner());
    box.SetOffset(_home + Vec2(0, lift));
    box.SetSquash({1 - stretch, 1 + stretch});
  }

  float _index;
  bool _dropsIn;
  Vec2 _home;
  double _landsAt = 0;
};

}  // namespace

Element& AddLogo(UiParent parent, const Placement& placement, bool dropsIn) {
  Element& logo = AddPanel(parent, "logo", placement);
  for (int index = 0; const Letter& letter : kLetters) {
    const float x = (letter.x - kMiddle) * kScale;
    // A parabola close to the circle: the first letter's x is -346.5, which puts it 23 units down
    // and turns it about 7.6 degrees.
    const Placement place = At(Anchor::Center, {x, -x * x / (2 * kArchRadius)}, kLetterSize);
    Object& object = AddImage(logo, "letter", place, Icon(std::string("Ui/Logo/") + letter.sprite)).Owner();
    object.SetLocalRotation(FromEuler({0, 0, -Degrees(x / kArchRadius)}));
    object.Add<BouncingLetter>(index++, dropsIn);
  }
  return logo;
}

}  // namespace plumopal
