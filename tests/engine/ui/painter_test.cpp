/*
 * Draws user interface scenes and reads the picture back to check single pixels, the extent of a
 * colour or the number of triangles. Tests add images, panels and text to the fixture's canvas, or
 * a canvas standing in the world, then run a frame, draw and read. Positions count from the bottom
 * left of the screen.
 */
#include "engine/base/missing.h"
#include "engine/render/rendering.h"
#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widgets.h"
#include "support/picture_test.h"

namespace plumopal::test {
namespace {

/// On a screen of the design's size, where a canvas unit is a pixel.
class PainterTest : public PictureTest {
 protected:
  PainterTest() {
    // The size is set before the restart that applies it, and the camera and canvas are added to
    // the scene that runs afterwards.
    options.size = {1280, 720};
    Restart();
    camera = &AddCamera({.background = kBlack});
    canvas = &AddCanvas(Scene(), "Canvas");
  }

  static std::shared_ptr<Sprite> Framed(int side, int border, Color frame, Color middle) {
    Bitmap bitmap = Bitmap::Filled(side, side, frame);
    const Bitmap row = Bitmap::Filled(side - 2 * border, 1, middle);
    // A pixel has four bytes: with side 120 and border 40 the first inner row begins at byte 4 *
    // (40 * 120 + 40) = 19360. The border must be less than half the side.
    for (int y = border; y < side - border; ++y)
      std::ranges::copy(row.pixels, &bitmap.pixels[std::size_t{4} * (y * side + border)]);
    return std::make_shared<Sprite>(std::move(bitmap));
  }

  Image& Add(Vec2 corner, Vec2 size, const Image::Setup& setup = {}) {
    return AddImage(*canvas, "image", At(Anchor::BottomLeft, corner, size), setup);
  }

  // Running frames does not draw by itself, so each call gives exactly one drawn picture.
  Bitmap Draw() {
    RunFrames();
    Rendering::DrawFrame();
    return Rendering::ReadFrame();
  }

  /// The box around the pixels that pass the test; empty when none does.
  static Rect Extent(const Bitmap& frame, const std::function<bool(Color)>& test) {
    std::optional<Rect> box;
    for (int i = 0; i < frame.width * frame.height; ++i) {
      const Vec2 point(i % frame.width, i / frame.width);
      // The box reaches from the first to the last pixel position, so 72 pixels in a row give a
      // width of 71.
      if (test(frame.At(point.x, point.y))) box = box.value_or(Rect{point, point}).Including(point);
    }
    return box.value_or(Rect{});
  }

  Canvas* canvas = nullptr;
};

TEST_F(PainterTest, ABorderKeepsItsWidthUntilThereIsNoRoomForIt) {
  const auto sprite = Framed(120, 40, kRed, kBlue);
  Add({0, 0}, {400, 200}, {.border = Margins::All(20)}).SetSprite(sprite);
  // Two borders of 20 do not fit into a height of 20. At half their width they take 10 each, so
  // the pixel at height 7 still shows the frame.
  Add({500, 0}, {400, 20}, {.border = Margins::All(20)}).SetSprite(sprite);

  const Bitmap frame = Draw();
  // The right border starts at 380 and the upper one at 180, so these points lie just inside the
  // frame, whose part of the bitmap is twice as wide.
  for (const glm::ivec2& point : {glm::ivec2(0, 0), {18, 100}, {382, 100}, {200, 182}, {399, 199}, {700, 7}}) {
    EXPECT_THAT(frame.At(point.x, point.y), Shows(kRed)) << point.x;
  }
  EXPECT_THAT(frame.At(30, 30), Shows(kBlue));
  EXPECT_THAT(frame.At(370, 170), Shows(kBlue));
  EXPECT_THAT(frame.At(700, 21), Shows(kBlack));
}

TEST_F(PainterTest, MoreSpritesThanTheAtlasHoldsAllShowAndDoNotBleed) {
  constexpr int kCount = 40;
  const auto cornerOf = [](int i) { return Vec2(i * 20, 0); };
  std::vector<Image*> images;
  images.reserve(kCount);
  // Each image covers the earlier ones except for a strip of 20 pixels, so the pixel at its lower
  // left corner shows its own sprite. At that outermost pixel, bleeding from a neighbour in the
  // atlas would show.
  for (int i = 0; i < kCount; ++i) images.push_back(&Add(cornerOf(i), {500, 500}));

  // The rounds differ only in blue, so a picture left over from the first would be noticed in the
  // second.
  for (const float blue : {0.0f, 1.0f}) {
    const auto colorOf = [blue](int i) { return Color{static_cast<float>(i) / kCount, i % 2 ? 1.0f : 0.0f, blue}; };
    for (int i = 0; i < kCount; ++i)
      images[i]->SetSprite(std::make_shared<Sprite>(Bitmap::Filled(400, 400, colorOf(i))));
    // Draws twice in a row and then after a long pause without drawing; all the sprites must show
    // each time.
    for (const int undrawnFrames : {0, 0, 600}) {
      RunFrames(undrawnFrames);
      const Bitmap frame = Draw();
      for (int i = 0; i < kCount; ++i) ASSERT_THAT(frame.At(cornerOf(i).x, 0), Shows(colorOf(i))) << i;
    }
  }
}

TEST_F(PainterTest, GreyAndGoldReplaceTheHueAndLeaveWhatIsClearClear) {
  const auto sprite = Framed(200, 40, kTransparent, kBlue);
  Add({0, 0}, {100, 100}, {.look = Look::Gold}).SetSprite(sprite);
  Element& locked = AddPanel(*canvas, "locked", At(Anchor::BottomLeft, {100, 0}, {100, 100}));
  // Set on the panel and not on the image, so it has to reach a child that is added later.
  locked.SetGreyed(true);
  AddImage(locked, "icon", Stretch(), {}).SetSprite(sprite);
  Add({200, 0}, {100, 100}).SetSprite(sprite);

  const Bitmap frame = Draw();
  const Color gold = frame.At(50, 50);
  // The sprite is pure blue, so red above green above blue shows that the hue was replaced and not
  // just tinted.
  EXPECT_TRUE(gold.r > gold.g && gold.g > gold.b + 0.2f);
  const Color grey = frame.At(150, 50);
  EXPECT_NEAR(grey.r, grey.b, 0.1f);
  EXPECT_GT(grey.r, 0.1f);
  EXPECT_THAT(frame.At(250, 50), Shows(kBlue));
  // The sprite is drawn at half its size, which makes the clear frame 20 pixels wide. Both points
  // lie in it and must show the background, not gold or grey.
  for (const int x : {5, 105}) EXPECT_THAT(frame.At(x, 50), Shows(kBlack));
}

TEST_F(PainterTest, AnInlineSpriteFollowsItsWordsInTheDirectionOfTheirScript) {
  const std::tuple<const char*, std::string, bool> cases[] = {
      {"Fonts/Latin", "Coins", true}, {"Fonts/Japanese", "コイン", true}, {"Fonts/Arabic", "عملات", false}};
  // One text serves all the cases, so a new font and value must replace what was drawn before.
  Text& text = AddText(*canvas, "price", Stretch(), {.size = 90, .color = kBlue});
  for (const auto& [font, word, isLeftToRight] : cases) {
    SCOPED_TRACE(font);
    text.SetFont(Resources::Load<Font>(font));
    text.SetValue(word + " <sprite=Currency/normal>");
    const Bitmap frame = Draw();
    // Exact blue leaves out the blended rims of the letters, and strong red finds the coin, as
    // neither the letters nor the background have any.
    const Rect letters = Extent(frame, [](Color color) { return color == kBlue; });
    const Rect coin = Extent(frame, [](Color color) { return color.r > 0.5f; });
    ASSERT_GT(letters.Size().x, 150);
    ASSERT_GT(coin.Size().x, 50);
    EXPECT_TRUE(isLeftToRight ? coin.min.x > letters.max.x : coin.max.x < letters.min.x);
    EXPECT_NEAR(coin.Center().y, letters.Center().y, 25);
  }
  EXPECT_THAT(Missing::All(), ::testing::IsEmpty());
}

TEST_F(PainterTest, AWorldCanvasIsSeenAndHitWhereItStandsAndHiddenByWhatIsInFront) {
  // The world's unit is 72 pixels.
  Canvas& sign = AddWorldCanvas(Scene(), "sign", {.size = {400, 200}});
  sign.Owner().SetPosition({2, 0, 0});
  Image& left = AddImage(sign, "left", Along(Anchor::Left, 200), {.color = kRed});
  AddSquare({0, 0, -1}, 2, kBlue);

  // The sign's 400 by 200 units are 4 by 2 in the world, or 288 by 144 pixels, centred at 640 + 2
  // * 72 = 784. Its red strip runs from 640 to 784, and the blue square in front hides it up to
  // 712, which leaves 712 to 783.
  const Rect seen = Extent(Draw(), [](Color color) { return color == kRed; });
  EXPECT_LT(glm::distance(seen.min, Vec2(712, 288)), 3);
  EXPECT_LT(glm::distance(seen.max, Vec2(783, 431)), 3);
  EXPECT_EQ(ElementAt({750, 360}), left.Owner().Get<Element>());
  // Still on the sign, but to the right of the strip, where there is no element to hit.
  EXPECT_EQ(ElementAt({800, 360}), nullptr);

  sign.Owner().SetActive(false);
  EXPECT_THAT(Draw().At(750, 360), Shows(kBlack));
}

TEST_F(PainterTest, AShadeOverTheScreenKeepsTheWorldStillAndSomethingOpaqueLeavesItUndrawn) {
  MeshRenderer& world = AddSquare({0, 0, 1}, 40, kRed);
  Image& shade = AddBlocker(*canvas, "shade", kBlack.WithAlpha(0.5f));
  Draw();
  EXPECT_THAT(Draw().At(640, 360), Shows({0.5f, 0, 0}));

  // Adding green turns the red square yellow, which would show as equal red and green if the world
  // were drawn again.
  world.FindProperty("color.g")->set(1);
  EXPECT_THAT(Draw().At(640, 360), Shows({0.5f, 0, 0})) << "the world's picture is kept under the shade";
  shade.SetTint(kBlack.WithAlpha(0.4f));
  Draw();
  // The shade lets 60 percent of the yellow through, hence 0.6 in red and green.
  EXPECT_THAT(Draw().At(640, 360), Shows({0.6f, 0.6f, 0})) << "a lighter shade lets the world move";

  shade.Owner().SetActive(false);
  Image& corner = AddImage(*canvas, "corner", At(Anchor::BottomLeft, {}, {640, 720}), {.color = kBlue});
  Element& wall = AddPanel(*canvas, "wall");
  AddImage(wall, "left", Along(Anchor::Left, 640), {.color = kGreen});
  AddImage(wall, "right", Along(Anchor::Right, 640), {.color = kBlue});
  RunFrames();
  Rendering::DrawFrame();
  // The first drawing after a change is left uncounted. Three images take two triangles each, so
  // more than 6 means that the world is drawn too.
  EXPECT_GT(Rendering::DrawFrame().triangles, 6) << "a wall that does not say it is opaque";
  wall.SetOpaque(true);
  Rendering::DrawFrame();
  EXPECT_EQ(Rendering::DrawFrame().triangles, 6) << "the world is left out, and the three images are drawn";

  // Its blue lies behind the wall and would show through at the tested pixel in place of the
  // world.
  corner.Owner().SetActive(false);
  wall.SetAlpha(0.9f);
  Rendering::DrawFrame();
  // The wall is still marked opaque, but at 0.9 the world must be drawn again: red is 0.1 of the
  // yellow square, and green is 0.9 + 0.1 = 1.
  EXPECT_THAT(Draw().At(100, 360), Shows({0.1f, 1, 0})) << "an opaque wall that is fading";
}

}  // namespace
}  // namespace plumopal::test
