/*
 * Walks the objects below a canvas and turns what their graphics draw into batched vertices,
 * tinted and clipped by what they inherit from above. Both ways in follow the same order: start
 * the atlases' frame, paint the trees, then upload the new glyphs and flush the batches. The
 * atlases and batches are shared by all painters of a run, while transform, clip, alpha and grey
 * belong to each painter and are copied on the way down.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_local.h"
#include "engine/render/rendering.h"
#include "engine/render/view.h"
#include "engine/system/application.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"

namespace plumopal {
namespace {

/// What all painters share from frame to frame.
struct Studio {
  void Begin() {
    sprites.StartFrame();
    glyphs.StartFrame();
  }

  // The glyph patches go to the texture before the flush, because the batched text samples them.
  void Finish(const View& view, gl::Depth depth) {
    for (GlyphAtlas::Patch& patch : glyphs.TakePatches()) {
      glyphTexture.UploadPatch(
          patch.corner,
          {.width = patch.size.x, .height = patch.size.y, .channels = 1, .pixels = std::move(patch.values)});
    }
    batches.Flush(view.viewProjection, depth);
  }

  SpriteAtlas sprites;
  GlyphAtlas glyphs;
  Texture glyphTexture{{.width = glyphs.Side(), .height = glyphs.Height(), .channels = 1}, {.hasMipmaps = false}};
  Batches batches;
  // The strongest cover noted by the overlays so far. `DrawOverlays` resets it before painting and
  // hands it on afterwards.
  Rendering::WorldCover cover = Rendering::WorldCover::None;
};

RunLocal<Studio> studio;

// Clamps before the conversion, since a value above 1 would not fit a byte. Red 1, green 0.5 and
// alpha 0.5 give 128, 64 and 128.
std::array<std::uint8_t, 4> Premultiplied(const Color& color) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

}  // namespace

// The view is held by reference, so it must outlive this painter and the copies made for children.
Painter::Painter(const View& view) : _view(view), _clip{{}, view.pixelSize} {}

void Painter::DrawOverlays() {
  // World space is the screen's pixels, and depth counts for nothing.
  const Vec2 screen = Application::ScreenSize();
  // Scales by two over the screen's size and shifts by -1, so on a screen 1280 wide x = 0 goes to
  // -1, 640 to 0 and 1280 to 1.
  const View view{.viewProjection = ComposeMatrix({-1, -1, 0}, {}, {2.0f / screen, 0}), .pixelSize = screen};
  studio->Begin();
  studio->cover = Rendering::WorldCover::None;
  for (const Canvas* canvas : Canvas::BackToFront()) {
    if (!canvas->IsOverlay()) continue;
    Painter painter(view);
    painter._isOverlay = true;
    painter.PaintTree(canvas->Owner(), canvas->Owner().WorldMatrix());
  }
  studio->Finish(view, gl::Depth::Ignore);
  Rendering::SetWorldCover(studio->cover);
}

void Painter::Cover(Rendering::WorldCover cover, const Rect& area) const {
  // Half a pixel short of an edge still leaves nothing to see there.
  constexpr float kSlack = 0.5f;
  const bool isWholeScreen = area.min.x <= kSlack && area.min.y <= kSlack && area.max.x >= _view.pixelSize.x - kSlack &&
                             area.max.y >= _view.pixelSize.y - kSlack;
  // Only overlays count here. Taking the greater value relies on `WorldCover` listing its values
  // from the weakest cover to the strongest.
  if (_isOverlay && isWholeScreen) studio->cover = std::max(studio->cover, cover);
}

void Painter::DrawInWorld(const Canvas& canvas, const View& view, gl::Depth depth) {
  studio->Begin();
  Painter(view).PaintTree(canvas.Owner(), canvas.Owner().WorldMatrix());
  studio->Finish(view, depth);
}

// The corners go round the edge: bottom left, top left, top right, bottom right. Each corner of
// the box gets the same corner of `uv`.
Painter::Quad Painter::Box(const Rect& box, const Rect& uv) {
  return {{{box.min, uv.min},
           {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}},
           {box.max, uv.max},
           {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}}}};
}

// Returning early for an element that is not shown leaves out everything below it as well.
void Painter::PaintTree(const Object& object, const Mat4& toWorld) {
  _toWorld = toWorld;
  if (const Element* element = object.Get<Element>()) {
    if (!element->IsShown()) return;
    if (element->Squash() != Vec2(1)) {
      // Keeps the rectangle's centre still while it is scaled: with a centre at 50 and a squash of
      // 0.8 the shift is 10, and 50 * 0.8 + 10 is 50 again. Children inherit the squash through
      // `_toWorld`.
      const Vec2 shift = element->LocalRect().Center() * (1.0f - element->Squash());
      _toWorld *= ComposeMatrix({shift, 0}, {}, {element->Squash(), 1});
    }
    // Alpha multiplies down the tree, so 0.5 within 0.5 shows at 0.25, and a child cannot undo a
    // grey from above.
    _alpha *= element->Alpha();
    _isGreyed |= element->IsGreyed();
    // The clip is an upright rectangle on the screen, so a turned element clips to the bounds of
    // its corners.
    if (element->Clips()) _clip = _clip.Intersection(OnScreen(element->LocalRect()));
    if (element->IsOpaque() && _alpha >= 1) Cover(Rendering::WorldCover::Hidden, OnScreen(element->LocalRect()));
    if (const Graphic* graphic = element->ShownGraphic()) graphic->Paint(*this);
  }
  for (const auto& child : object.Children()) {
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    const Mat4 local = ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
    // Each child paints with a copy, so what it adds to alpha, grey and clip reaches its own
    // descendants but not its siblings.
    Painter(*this).PaintTree(*child, _toWorld * local);
  }
}

// Gives the upright bounds of the box's projected corners, in pixels.
Rect Painter::OnScreen(const Rect& box) const {
  std::optional<Rect> area;
  for (const Corner& corner : Box(box)) {
    const Vec4 clip = _view.viewProjection * (_toWorld * Vec4(corner.point, 0, 1));
    // A corner level with the eye or behind it has no usable projection. The whole view is
    // returned instead, so that nothing is left out by mistake.
    if (clip.w <= 0) return {{}, _view.pixelSize};
    const Vec2 point = (Vec2(clip) / clip.w * 0.5f + 0.5f) * _view.pixelSize;
    area = area.value_or(Rect{point, point}).Including(point);
  }
  return *area;  // NOLINT(bugprone-unchecked-optional-access): a box has corners
}

// Measures how long a stretch of 16 units from the object's origin is on the screen: 24 pixels
// make 1.5 per unit. The diagonal of its bounds is its length even when it is turned. The lower
// limit keeps the division in `Draw` away from zero.
float Painter::PixelsPerUnit() const {
  constexpr float kProbe = 16;
  return std::max(glm::length(OnScreen({{}, {kProbe, 0}}).Size()) / kProbe, 1e-3f);
}

Rect Painter::SeenArea(std::span<const Quad> quads, float alpha) const {
  if (quads.empty() || alpha * _alpha == 0) return {};
  Rect box{quads[0][0].point, quads[0][0].point};
  for (const Quad& quad : quads) {
    for (const Corner& corner : quad) box = box.Including(corner.point);
  }
  return OnScreen(box).Intersection(_clip);
}

void Painter::Draw(const Brush& brush, std::span<const Quad> quads) {
  // What is not seen, such as a letter of the logo before it drops in from above, is not looked up in the atlas,
  // which would decode its picture before it is needed: the start screen's first frame waits for that.
  if (SeenArea(quads, brush.color.a).IsEmpty()) return;
  SpriteAtlas::Region region{brush.texture};
  if (brush.sprite && !brush.material) {
    // The second argument halves when the sprite is shown twice as large, whether through the
    // transform or through `spriteScale`.
    region = studio->sprites.Find(brush.sprite, Sprite::kPixelsPerUnit / (PixelsPerUnit() * brush.spriteScale));
    // The lookup may have enlarged the atlas. Quads already batched hold coordinates for the old
    // size, so they are rescaled before the new ones, which are already right, join them.
    if (const Vec2 growth = studio->sprites.TakeGrowth(); growth != Vec2(1))
      studio->batches.ScaleUv(region.texture, growth);
  }
  Emit({.texture = region.texture, .material = brush.material, .look = brush.look}, quads, region.uv, brush.color);
}

void Painter::DrawGlyphs(const TextLayout& layout, Vec2 origin, float outline, const Color& color) {
  const float pixelsPerUnit = PixelsPerUnit();
  std::vector<Quad> quads;
  std::vector<Vec2> edges;
  // Has to come before the growth check, as asking for the quads is what can make the atlas grow.
  const std::vector<GlyphQuad> glyphs = studio->glyphs.Quads(layout, outline);
  if (const Vec2 growth = studio->glyphs.TakeGrowth(); growth != Vec2(1)) {
    studio->glyphTexture.GrowTo(studio->glyphs.Height());
    studio->batches.ScaleUv(&studio->glyphTexture, growth);
  }
  for (const GlyphQuad& glyph : glyphs) {
    quads.push_back(Box({glyph.box.min + origin, glyph.box.max + origin}, glyph.uv));
    // Kept in step with `quads`, because `Emit` takes the edge of a quad by the same index.
    edges.emplace_back(glyph.edge, glyph.sharpness * pixelsPerUnit);
  }
  // Glyph coordinates already refer to the whole atlas, so the region is the full square and
  // leaves them as they are.
  Emit({.texture = &studio->glyphTexture, .isText = true}, quads, {{0, 0}, {1, 1}}, color, edges);
}

void Painter::Emit(Batches::Style style, std::span<const Quad> quads, const Rect& region, Color color,
                   std::span<const Vec2> edges) {
  const Rect area = SeenArea(quads, color.a);
  if (area.IsEmpty()) return;
  const auto tint = Premultiplied(color.WithAlpha(color.a * _alpha));
  // A faint colour can round to nothing: an alpha of 0.001 becomes 0 of 255, and no vertices are
  // made for it.
  if (tint[3] == 0) return;
  // One quad of plain colour: a shade, which has no holes to see the world through.
  if (quads.size() == 1 && !style.texture && !style.material && !style.isText && tint[3] >= 128) {
    // An alpha of 0.5 rounds to 128 and so just counts as a shade; only 255 hides the world.
    Cover(tint[3] == 255 ? Rendering::WorldCover::Hidden : Rendering::WorldCover::Shaded, area);
  }

  style.clip = _clip;
  // An inherited grey replaces the look that the brush asked for.
  if (_isGreyed) style.look = Look::Grey;
  std::vector<Batches::Vertex>& vertices = studio->batches.Open(style, area);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    for (const Corner& corner : quads[i]) {
      // Points are stored in world space, so a batch needs no matrix per object. The coordinates
      // are fitted into the region: 0.5 across a region from 0.25 to 0.5 gives 0.375.
      vertices.push_back({TransformPoint(_toWorld, {corner.point, 0}), region.min + corner.uv * region.Size(),
                          edges.empty() ? Vec2() : edges[i], tint});
    }
  }
}

}  // namespace plumopal
