#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/base/color.h"
#include "engine/render/rendering.h"
#include "engine/ui/batches.h"

namespace plumopal {

class Canvas;
class Object;
class Sprite;
struct TextLayout;
struct View;

/// What a graphic draws with, in its own object's space. While drawing only.
class Painter {
 public:
  struct Corner {
    Vec2 point;
    Vec2 uv;  ///< 0..1 across the brush's picture.
  };
  /// A triangle repeats its last corner.
  using Quad = std::array<Corner, 4>;

  /// With no sprite, texture or material it paints plain colour.
  struct Brush {
    std::shared_ptr<const Sprite> sprite;
    /// The size at which the whole sprite is shown, over its native size.
    float spriteScale = 1;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Color color;
    Look look = Look::Normal;
  };

  /// Every overlay canvas, over the screen.
  static void DrawOverlays();
  /// A world canvas, among what a camera sees.
  static void DrawInWorld(const Canvas& canvas, const View& view, gl::Depth depth);

  static Quad Box(const Rect& box, const Rect& uv = {{0, 0}, {1, 1}});

  void Draw(const Brush& brush, std::span<const Quad> quads);
  /// `origin` is the bottom left corner of the layout's box, and `outline` how much the letters are grown all round.
  void DrawGlyphs(const TextLayout& layout, Vec2 origin, float outline, const Color& color);

 private:
  explicit Painter(const View& view);

  /// Paints the object and all below it, with this painter's settings as those that it inherits.
  void PaintTree(const Object& object, const Mat4& toWorld);
  Rect OnScreen(const Rect& box) const;
  /// Notes a cover of the world when the area is the whole screen.
  void Cover(Rendering::WorldCover cover, const Rect& area) const;
  float PixelsPerUnit() const;
  /// The part of the screen that the quads would cover, clipped: empty when they would not be seen at all.
  Rect SeenArea(std::span<const Quad> quads, float alpha) const;
  void Emit(Batches::Style style, std::span<const Quad> quads, const Rect& region, Color color,
            std::span<const Vec2> edges = {});

  const View& _view;
  Mat4 _toWorld;
  Rect _clip;
  float _alpha = 1;
  bool _isGreyed = false;
  bool _isOverlay = false;
};

}  // namespace plumopal
