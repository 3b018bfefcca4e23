/*
 * Lays out images, buttons and panels at known places and checks which screen point a target's
 * name leads to, and which names are listed as targets.
 */
#include "drive/targets.h"

#include <gmock/gmock.h>

#include "engine/ui/widgets.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using TargetsTest = EngineTest;

// Has no behaviour; its type name serves as a path step in "Drawer#1/knob".
struct Drawer : Component {};

TEST_F(TargetsTest, NamesFindWhatIsOnTheScreenAndPreferWhatTakesAPress) {
  Canvas& canvas = AddCanvas(Scene(), "Canvas");
  // x is the centre: the box starts 50 to the left and is 100 wide.
  const auto at = [](float x) { return At(Anchor::BottomLeft, {x - 50, 0}, {100, 100}); };
  AddImage(canvas, "knob", at(100), {});
  AddButton(canvas, "knob", at(200), {}).Owner().SetActive(false);
  AddButton(canvas, "knob", at(5000), {});
  for (const float x : {300.0f, 400.0f}) {
    Element& drawer = AddPanel(canvas, "drawers", at(x));
    drawer.Owner().Add<Drawer>();
    AddButton(AddPanel(drawer, "front"), "knob", Stretch(), {});
  }
  AddImage(canvas, "lips", at(500), {}).Owner().SetTag("Mouth");
  RunFrames(2);

  // Typed coordinates count from the top, so 20 becomes 720 - 20 = 700. Buttons come before the
  // image, numbered from 0; the inactive and the off-screen one are passed over. Names must match
  // whole, with the outer one first.
  const std::pair<const char*, std::optional<Vec2>> cases[] = {
      {"10,20", Vec2(10, 700)},         {"knob", Vec2(300, 50)},  {"knob#1", Vec2(400, 50)},
      {"knob#2", Vec2(100, 50)},        {"knob#3", std::nullopt}, {"Drawer#1/knob", Vec2(400, 50)},
      {"drawers/knob#2", std::nullopt}, {"Mouth", Vec2(500, 50)}, {"rawer", std::nullopt},
      {"knob/drawers", std::nullopt},   {"", std::nullopt},       {"nan,1", std::nullopt},
  };
  for (const auto& [target, point] : cases) EXPECT_EQ(drive::TryLocate(target), point) << target;
  EXPECT_THAT(drive::ListTargets(),
              ElementsAre(Field(&drive::Target::name, "knob"), Field(&drive::Target::name, "knob#1")));
}

}  // namespace
}  // namespace plumopal::test
