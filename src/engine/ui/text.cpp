/*
 * A text is measured and laid out only when a setting or its box has changed, and painting reuses
 * the stored layout. Setters go through Change, which drops the layout and marks both steps as
 * due. FitElement sets one side of the element to what the text needs, while OnArranged lays the
 * text out in the box it finds and loads the pictures in it.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite.h"

namespace plumopal {
namespace {

TextStyle StyleOf(const Text::Setup& setup) {
  // The anchors are listed in rows of three, from the top left.
  const int place = static_cast<int>(setup.align);
  // An anchor at place 5 gives column 5 % 3 = 2 and row 5 / 3 = 1: the right end of the middle
  // row. Both alignments must therefore list their values in the anchors' order.
  return {.size = setup.size,
          .minSize = setup.minSize,
          .lineSpacing = setup.lineSpacing,
          .bold = setup.bold,
          .wrap = setup.wraps,
          .horizontal = static_cast<HorizontalAlign>(place % 3),
          .vertical = static_cast<VerticalAlign>(place / 3)};
}

}  // namespace

Text::Text(const Setup& setup)
    : Graphic(setup.color),
      _value(setup.text),
      _font(Resources::Load<Font>(setup.font)),
      _style(StyleOf(setup)),
      _outline(setup.outline),
      _outlineColor(setup.outlineColor),
      _fit(setup.fit) {}

template <class T>
void Text::Change(T& setting, T value) {
  if (setting == value) return;
  setting = std::move(value);
  _layout = {};  // It points into the font, which may be the thing that has gone.
  _needsLayout = _needsFitting = true;
}

void Text::SetValue(std::string text) { Change(_value, std::move(text)); }
void Text::SetFont(std::shared_ptr<const Font> font) { Change(_font, std::move(font)); }
void Text::SetSize(float size) { Change(_style.size, size); }
void Text::SetBold(bool bold) { Change(_style.bold, bold); }
void Text::SetLineSpacing(float lineSpacing) { Change(_style.lineSpacing, lineSpacing); }

void Text::FitElement() {
  Vec2 size = Box().Size();
  if (_fit == TextFit::None || !_font || (!_needsFitting && size == _fittedBox)) return;
  if (_fit == TextFit::Width) {
    // Rounded up, so that the box is never a fraction narrower than the text it was measured for.
    size.x = std::ceil(PreferredTextWidth(*_font, _value, _style));
  } else {
    size.y = std::ceil(PreferredTextHeight(*_font, _value, _style, size.x));
  }
  Box().SetSize(size);
  // Read back from the element, so that the next comparison is with the size it really has.
  _fittedBox = Box().Size();
  _needsFitting = false;
}

void Text::OnArranged() {
  if (!_font || (!_needsLayout && Box().Size() == _layoutBox)) return;
  _layoutBox = Box().Size();
  _layout = LayOutText(*_font, _value, _style, _layoutBox);
  _sprites.clear();
  // A picture that fails to load still takes its place in the list, since Paint pairs both lists
  // by index.
  for (const PlacedSprite& sprite : _layout.sprites) _sprites.push_back(Resources::Load<Sprite>(sprite.path));
  _needsLayout = false;
}

void Text::Paint(Painter& painter) const {
  const Vec2 origin = Box().LocalRect().min;
  if (_outline > 0) {
    // The outline shrinks with the text: at a style size of 40 laid out at 30, an outline of 4 is
    // drawn as 3. It is drawn first, to lie beneath the letters.
    const float shrunk = _layout.size / _style.size;
    painter.DrawGlyphs(_layout, origin, _outline * shrunk, _outlineColor.WithAlpha(_outlineColor.a * Tint().a));
  }
  painter.DrawGlyphs(_layout, origin, 0, Tint());

  for (std::size_t i = 0; i < _layout.sprites.size(); ++i) {
    if (!_sprites[i]) continue;
    const Rect& square = _layout.sprites[i].box;
    const Vec2 native = _sprites[i]->Size();
    // The longer side fills the square and the shape is kept: a 64x32 picture in a square of 32
    // gets a scale of 0.5 and is drawn 32x16, centred.
    const float scale = square.Size().x / std::max(native.x, native.y);
    const Vec2 corner = origin + square.Center() - native * (scale / 2);
    const Painter::Quad quad = Painter::Box({corner, corner + native * scale});
    // Pictures keep their own colours and take only the text's opacity.
    painter.Draw({.sprite = _sprites[i], .spriteScale = scale, .color = kWhite.WithAlpha(Tint().a)}, {&quad, 1});
  }
}

}  // namespace plumopal
