/*
 * Builds canvases in a bare scene, feeds them pointer, wheel and focus events, and checks the
 * clicks, values, screen rectangles and pixels that result. Input takes effect as frames run, so
 * the tests alternate Pointer with RunFrames and leave frames after a release before they look.
 * Buttons passed through Noted write their names to one shared list, whose order shows which were
 * clicked and when. Screen points and frame pixels both count y upwards from the bottom left, on a
 * 1280 by 720 screen unless a test sets another size.
 */
#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/screen_survey.h"
#include "engine/ui/widgets.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using platform::PointerPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kMiddle{640, 360};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiTest : public EngineTest {
 protected:
  void Drag(Vec2 from, Vec2 to) {
    Pointer(PointerPhase::Down, from);
    // Step 0 moves to the starting point itself, so the press is seen in place before the pointer
    // travels; each later step covers a tenth of the way.
    for (int step = 0; step <= 10; ++step) {
      RunFrames();
      Pointer(PointerPhase::Move, Lerp(from, to, static_cast<float>(step) / 10));
    }
    // Held still before letting go, so that a scrolled view is released without the speed of the
    // drag. The flick test does its own moves to keep that speed.
    RunFrames(20);
    Pointer(PointerPhase::Up, to);
    RunFrames(2);
  }

  // A drag of no length, so the press still lasts for all the frames that Drag runs.
  void Tap(Vec2 point) { Drag(point, point); }

  // The name is read when the click comes. The handler refers to the button and to the fixture, so
  // both must still be there at that moment.
  Button& Noted(Button& button) {
    button.Clicked().Subscribe(button, [this, &button] { clicks.push_back(button.Owner().Name()); });
    return button;
  }

  // Runs a frame first, so that changes made just before the call are laid out by the time the
  // picture is taken.
  Bitmap Draw() {
    RunFrames();
    drawn = Rendering::DrawFrame();
    return Rendering::ReadFrame();
  }

  std::vector<std::string> clicks;
  gl::Statistics drawn;
};

// The scale is the smaller of width / 1280 and height / 720. At 1024 by 768 that is 0.8: the
// margin of 20 becomes 16 and the side of 100 becomes 80, so the panel spans 928 to 1008. At 2340
// by 1080 it is 1.5, taken from the height.
TEST_F(UiTest, TheDesignFitsEveryScreenAndAnchorsHold) {
  const std::pair<platform::PixelSize, Rect> cases[] = {
      {{1280, 720}, {{1160, 600}, {1260, 700}}},
      {{1024, 768}, {{928, 672}, {1008, 752}}},
      {{2340, 1080}, {{2160, 900}, {2310, 1050}}},
  };
  for (const auto& [size, expected] : cases) {
    options.size = size;
    // The size is a start-up option, so the engine starts again for each case and the canvas is
    // built anew.
    Restart();
    const Element& corner =
        AddPanel(AddCanvas(Scene(), "Canvas"), "corner", At(Anchor::TopRight, {-20, -20}, {100, 100}));
    RunFrames();
    const Rect rect = ScreenRectOf(corner.Owner()).value();
    EXPECT_LT(glm::distance(rect.min, expected.min) + glm::distance(rect.max, expected.max), 0.01f) << size.width;
  }
}

TEST_F(UiTest, AClickNeedsThePressAndTheReleaseOnAnUncoveredLivingButton) {
  Button& button = Noted(AddButton(AddCanvas(Scene(), "Canvas"), "button", Sized({100, 100})));
  Image& shade = AddBlocker(AddCanvas(Scene(), "Over", 1), "shade");
  Tap(kMiddle);
  // With the shade letting presses through, the next two drags fail by their path alone: one ends
  // off the button, the other begins off it.
  shade.Box().SetPassThrough(true);
  Drag(kMiddle, {0, 0});
  Drag({0, 0}, kMiddle);
  button.SetInteractable(false);
  Tap(kMiddle);
  EXPECT_THAT(clicks, IsEmpty());

  button.SetInteractable(true);
  Tap(kMiddle);
  // The press lands on a living button that is gone before the release, so the list keeps only the
  // entry of the tap before.
  Pointer(PointerPhase::Down, kMiddle);
  RunFrames();
  button.Owner().Destroy();
  RunFrames();
  Pointer(PointerPhase::Up, kMiddle);
  RunFrames();
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(UiTest, TheInterfaceCoversTheSceneAndCollidersWithoutAHandlerDoNot) {
  struct Toy : Component, PointerHandler {};
  Scene().AddChild("camera").Add<Camera>();
  const auto addBall = [](const char* name, float depth) -> Object& {
    Object& ball = Scene().AddChild(name);
    ball.SetLocalPosition({0, 0, depth});
    ball.Add<SphereCollider>();
    return ball;
  };
  // Nearer than the toy but without a handler, so the search has to go on past it.
  addBall("glass", 3);
  Object& toy = addBall("toy", 6);
  toy.Add<Toy>();
  RunFrames();
  EXPECT_EQ(HandlerAt(kMiddle), &toy);

  Canvas& sign = AddWorldCanvas(Scene(), "sign", {});
  // Between the glass and the toy: the sign must take the tap from both, though the glass is still
  // in front of it.
  sign.Owner().SetLocalPosition({0, 0, 5});
  Noted(AddButton(sign, "button", Stretch(), {.color = kRed}));
  Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("button"));
  EXPECT_EQ(Draw().At(640, 360), kRed);
}

TEST_F(UiTest, ADragScrollsAGridInsteadOfClickingAndStopsAtItsEnd) {
  ScrollView& view = AddScrollView(AddCanvas(Scene(), "Canvas"), "view", Sized({200, 200}), {.cell = {100, 100}});
  for (int i = 0; i < 8; ++i) Noted(AddButton(view, std::to_string(i), Stretch()));
  // The view spans 540 to 740 by 260 to 460, with two cells of 100 to a row. This is the centre of
  // the first cell, (590, 410).
  const Vec2 topLeft = kMiddle + Vec2(-50, 50);
  RunFrames();
  Tap(topLeft);
  // At (590, 210), below the view's lower edge, where the clipped button "4" would lie. It must
  // give no click.
  Tap(kMiddle - Vec2(50, 150));
  // Eight cells make four rows, 400 high in a view of 200, so the list can travel only 200 of
  // these 300. It then has two seconds to settle at its end, where the third row, starting with
  // "4", is on top.
  Drag(topLeft, topLeft + Vec2(0, 300));
  RunSeconds(2);
  Tap(topLeft);
  EXPECT_THAT(clicks, ElementsAre("0", "4"));
  EXPECT_EQ(PressTargets().front().object->Name(), "4");
}

TEST_F(UiTest, SlidersAndTogglesFollowTheFinger) {
  Canvas& canvas = AddCanvas(Scene(), "Canvas");
  const Slider& slider = AddSlider(canvas, "slider", Sized({400, 40}), {.bar = {.max = 10}});
  const Toggle& toggle = AddToggle(canvas, "toggle", At(Anchor::BottomLeft, {}, {80, 80}), {});
  // The slider runs from x 440 to 840, so 740 is three quarters of the way: 7.5 of 10. The finger
  // also ends 200 above it, which must not break its hold.
  Drag(kMiddle, kMiddle + Vec2(100, 200));
  Tap({40, 40});
  EXPECT_NEAR(slider.Value(), 7.5, 1e-3);
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(UiTest, AThinSliderTakesAFingerAboveAndBelowItsTrack) {
  Canvas& canvas = AddCanvas(Scene(), "Canvas");
  const Slider& slider =
      AddSlider(canvas, "slider", Sized({400, 64}), {.bar = {.track = {.color = kRed}, .thickness = 16}});
  RunFrames();
  const Bitmap drawn = Draw();
  EXPECT_EQ(drawn.At(640, 360), kRed);
  EXPECT_NE(drawn.At(640, 360 + 20), kRed) << "drawn only across the middle";
  // The slider takes touches from y 328 to 392 though its track is drawn only from 352 to 368, so
  // a tap at 388 is off the track and still counts.
  Tap(kMiddle + Vec2(100, 28));
  EXPECT_NEAR(slider.Value(), 0.75, 1e-3);
}

TEST_F(UiTest, LeavingTheGameInMidDragLeavesASliderWhereItWas) {
  const Slider& slider = AddSlider(AddCanvas(Scene(), "Canvas"), "slider", Sized({400, 40}), {});
  Pointer(PointerPhase::Down, kMiddle + Vec2(100, 0));
  RunFrames();
  // Focus goes and returns with no release in between; the press that was cut short must not move
  // the value.
  for (const bool focused : {false, true}) {
    device->window.Push(platform::FocusEvent{focused});
    RunFrames(2);
  }
  EXPECT_NEAR(slider.Value(), 0.75, 1e-3);
}

TEST_F(UiTest, AListCoastsAfterAFlickStopsUnderAFingerAndFollowsTheWheel) {
  ScrollView& view = AddScrollView(AddCanvas(Scene(), "Canvas"), "view", Sized({200, 400}), {});
  for (int i = 0; i < 40; ++i) Noted(AddButton(view, "item", Sized({200, 100})));
  RunFrames();
  Pointer(PointerPhase::Down, kMiddle);
  for (int step = 1; step <= 5; ++step) {
    RunFrames();
    Pointer(PointerPhase::Move, kMiddle + Vec2(0, 30 * step));
  }
  // One frame between the last move and the release, unlike Drag, so the list leaves the finger at
  // speed. The finger itself travels 150; a distance above 200 can only come from coasting.
  RunFrames();
  Pointer(PointerPhase::Up, kMiddle + Vec2(0, 150));
  RunFrames(10);
  EXPECT_GT(view.Distance(), 200);

  // This press lands on an item while the list still moves: it stops the list and must not count
  // as a click.
  Tap(kMiddle);
  const float caughtAt = view.Distance();
  RunSeconds(1);
  EXPECT_NEAR(view.Distance(), caughtAt, 1);
  EXPECT_THAT(clicks, IsEmpty());

  device->window.Push(platform::WheelEvent{20});
  RunSeconds(3);
  EXPECT_NEAR(view.Distance(), 0, 2);
}

TEST_F(UiTest, ARowFitsItsActiveChildrenAndLeavesTheirOffsetsToCurves) {
  LayoutGroup& row = AddRow(AddCanvas(Scene(), "Canvas"), "row", At(Anchor::BottomLeft, {}, {0, 80}),
                            {.spacing = 10, .fitsContent = true});
  Element& first = AddPanel(row, "first", Sized({100, 40}));
  Element& second = AddPanel(row, "second", Sized({60, 40}));
  // Set by property name, as a curve would do it. The row may place the child but must keep this
  // offset.
  second.FindProperty("offset.y")->set(15);
  RunFrames();
  // The width is 100 + 10 + 60 = 170. A child 40 high is centred in 80, from 20 to 60, and the
  // offset of 15 lifts it to 35 to 75.
  EXPECT_EQ(ScreenRectOf(row.Owner()), (Rect{{0, 0}, {170, 80}}));
  EXPECT_EQ(ScreenRectOf(second.Owner()), (Rect{{110, 35}, {170, 75}}));

  first.Owner().SetActive(false);
  RunFrames();
  EXPECT_EQ(ScreenRectOf(second.Owner()), (Rect{{0, 35}, {60, 75}}));
}

TEST_F(UiTest, AnElementMovedToAnothersPositionStaysThere) {
  Canvas& canvas = AddCanvas(Scene(), "Canvas");
  Element& purse = AddPanel(canvas, "purse", At(Anchor::TopRight, {-20, -20}, {80, 80}));
  Element& coin = AddPanel(AddPanel(canvas, "tray", Along(Anchor::Bottom, 100)), "coin", Sized({80, 80}));
  // The two have different parents and anchors, so the scene position has to be turned into an
  // offset within the tray. The second frame shows that layout does not pull the coin back.
  coin.Owner().SetPosition(purse.Owner().Position());
  RunFrames(2);
  EXPECT_EQ(ScreenRectOf(coin.Owner()), (Rect{{1180, 620}, {1260, 700}}));
}

TEST_F(UiTest, AHeldButtonSquashesWhileTheGameIsPausedAndKeepsItsRectangle) {
  Button& button = AddButton(AddCanvas(Scene(), "Canvas"), "button", Sized({200, 200}), {.color = kRed});
  Time::SetScale(0);
  Pointer(PointerPhase::Down, kMiddle);
  RunSeconds(0.5);
  // The button reaches up to y 460. Pressed, its picture draws in below 455, while the area that
  // takes the pointer stays whole.
  EXPECT_EQ(Draw().At(640, 455), kBlack);
  EXPECT_EQ(HandlerAt({640, 455}), &button.Owner());
  Pointer(PointerPhase::Up, kMiddle);
  RunSeconds(1);
  EXPECT_EQ(Draw().At(640, 459), kRed);
}

TEST_F(UiTest, ImagesFillAndClip) {
  Canvas& canvas = AddCanvas(Scene(), "Canvas");
  const auto at = [](float x) { return At(Anchor::BottomLeft, {x, 0}, {100, 100}); };
  AddImage(canvas, "bar", at(0), {.color = kRed, .fill = 0.5f});
  AddImage(canvas, "glass", at(100), {.color = kRed, .fillMethod = FillMethod::Upwards, .fill = 0.5f});
  // A quarter turn from the top about (250, 50) fills the upper right quarter only: (290, 55) is
  // red and (290, 45) is not.
  AddImage(canvas, "clock", at(200), {.color = kRed, .fillMethod = FillMethod::Clockwise, .fill = 0.25f});
  Element& window = AddPanel(canvas, "window", at(400));
  window.SetClips(true);
  // Centred in the window, this would span x 350 to 550; clipping ends it at 500, between the
  // points 495 and 505.
  AddImage(window, "view", Sized({200, 200}), {.color = kRed});

  const Bitmap frame = Draw();
  for (const glm::ivec2& point : {glm::ivec2(45, 90), {190, 45}, {290, 55}, {255, 95}, {495, 95}}) {
    EXPECT_EQ(frame.At(point.x, point.y), kRed) << point.x;
  }
  for (const glm::ivec2& point : {glm::ivec2(55, 10), {110, 55}, {290, 45}, {245, 95}, {505, 95}}) {
    EXPECT_EQ(frame.At(point.x, point.y), kBlack) << point.x;
  }
}

TEST_F(UiTest, LabelledSpritesShareDrawCallsWithoutLosingTheirOrder) {
  Canvas& canvas = AddCanvas(Scene(), "Canvas");
  LayoutGroup& grid = AddGrid(canvas, "grid", Stretch(), {120, 120}, {.spacing = 20});
  for (int i = 0; i < 30; ++i) {
    Image& icon = AddImage(grid, "icon", Stretch(), {.sprite = i % 2 ? "Particles/star" : "Particles/heart"});
    AddText(icon, "label", Stretch(), {.text = "<b>88</b>", .size = 60, .color = kBlue, .outline = 4});
  }
  const auto countBlue = [](const Bitmap& frame) {
    int count = 0;
    for (int i = 0; i < frame.width * frame.height; ++i) count += frame.At(i % frame.width, i / frame.width) == kBlue;
    return count;
  };
  EXPECT_GT(countBlue(Draw()), 10000);
  // One call for all the icons and one for all the labels, though two sprites alternate. That
  // keeps the picture right only because no icon lies over an earlier label.
  EXPECT_EQ(drawn.drawCalls, 2);
  EXPECT_THAT(TextsOnScreen(), ::testing::AllOf(::testing::SizeIs(30), ::testing::Each("88")));

  // It uses a sprite that the icons use too, yet it must be drawn after the labels: joined to the
  // icons' call it would leave the blue text showing.
  AddImage(canvas, "cover", Sized({20000, 20000}), {.sprite = "Particles/star"});
  EXPECT_EQ(countBlue(Draw()), 0);
  EXPECT_THAT(Missing::All(), IsEmpty());
}

TEST_F(UiTest, AnAssetPictureKnowsItsSizeBeforeItIsDecodedAndShowsNothingWhenItsPixelsAreDamaged) {
  const std::string png = Bitmap::Filled(40, 20, kRed).EncodePng();
  const TempFolder& assets = UseOwnAssets();
  assets.Write("whole.png", png);
  assets.Write("cut.png", png.substr(0, png.size() / 2));
  // A JPEG's start, with a fill byte before its frame header, and nothing after that header.
  using namespace std::string_literals;
  assets.Write("cut_photo.jpg",
               "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
               "\xFF\xFF\xC0\x00\x11\x08\x00\x14\x00\x28\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"s);

  for (const char* path : {"whole", "cut", "cut_photo"}) {
    const auto sprite = Resources::Load<Sprite>(path);
    ASSERT_NE(sprite, nullptr) << path;
    // The picture is 40 by 20 pixels and the sprite's size is half of that each way. All three
    // files give it, and none logs a problem until pixels are asked for.
    EXPECT_EQ(sprite->Size(), Vec2(20, 10)) << path;
  }
  EXPECT_THAT(log.Problems(), IsEmpty());

  // Let go once uploaded, the pixels come back from the file; the damaged one is not read again.
  const auto whole = Resources::Load<Sprite>("whole");
  const auto cut = Resources::Load<Sprite>("cut");
  for (int upload = 0; upload < 2; ++upload) {
    EXPECT_EQ(whole->Pixels().At(5, 5), kRed);
    whole->LetPixelsGo();
    // A damaged picture still yields a bitmap of its full 40 by 20, all clear, so callers need no
    // special case.
    EXPECT_EQ(cut->Pixels().width * cut->Pixels().height, 800);
    EXPECT_EQ(cut->Pixels().At(5, 5), kTransparent);
    cut->LetPixelsGo();
  }
  ASSERT_EQ(log.Problems().size(), 1u);
  EXPECT_THAT(log.Problems()[0], ::testing::HasSubstr("cut"));
  EXPECT_THAT(Missing::All(), ::testing::ElementsAre("sprite cut"));
}

}  // namespace
}  // namespace plumopal::test
